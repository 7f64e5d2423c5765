/*
 * Moves a snake over the ground, grows its body, turns it onto new faces and tilts the camera.
 * Steer turns a held drag into a direction for the virtual Move, and an override can use Advance
 * to set the heading that the probes and turns rely on. RotateCO plays a turn over several frames,
 * and isRotating tells the rest to leave its pose and camera tilt alone meanwhile.
 */
#include "games/snake/Crawler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace SnakeGame {
namespace {

constexpr float kWallReach = 0.51f;
constexpr int kBoundsReach = 3;

/// A tie goes to up or down.
Vec2 NearestDirection(Vec2 drag) {
    if (std::abs(drag.x) > std::abs(drag.y)) return {Sign(drag.x), 0};
    return {0, drag.y > 0 ? 1 : -1};
}

}  // namespace

void Crawler::OnStart() {
    rb_ = Owner().Get<Body>();
    const Vec3 turned = AngleAxis(90, up) * right;
    Log::Debug("({:.2f}, {:.2f}, {:.2f})", turned.x, turned.y, turned.z);
}

// ---- Crawling

void Crawler::Steer() {
    if (Pointer::Pressed()) {
        startPos_ = Pointer::Position();
    } else if (Pointer::Held()) {
        const Vec2 drag = Pointer::Position() - startPos_;
        if (Length(drag) >= minDistance) Move(NearestDirection(drag));
    }
}

void Crawler::Advance(Vec2 dir) {
    _dir = dir;
    // Up and down use the object's current forward, but sideways uses the stored axis, which
    // therefore has to be renewed whenever the object turns.
    forward = dir.y != 0 ? Owner().Forward() * dir.y : right * dir.x;
    Owner().Move(forward * moveSpeed * Time::Delta());
    // The head must already be in the list, as at(0) throws on an empty one.
    snakeBodys.at(0)->Owner().SetRotation(LookRotation(forward, Owner().Up()));
}

bool Crawler::IsWallAhead() const {
    return Probe(Owner().Position(), Owner().Position() + Normalized(forward) * kWallReach).has_value();
}

std::optional<Hit> Crawler::Probe(Vec3 from, Vec3 to) const {
    return Physics::Linecast(from, to, {.layers = groudLayer});
}

std::optional<Hit> Crawler::ProbeBelow(Vec3 from, float reach) const {
    return Probe(from, from - Owner().Up() * reach);
}

void Crawler::KeepHeight(const Hit& ground) const {
    const Vec3 position = Owner().Position();
    // Works both ways: with a height of 1, a hit 1.3 away lowers the object by 0.3 and a hit 0.8
    // away raises it by 0.2.
    Place(position - Owner().Up() * (Distance(ground.point, position) - height), Owner().Rotation());
}

void Crawler::ApplyGravaty() const {
    // Gravity acts along the object's own up axis, so it also holds on walls. The velocity is
    // replaced, not added to, so it does not build up from frame to frame.
    rb_->SetVelocity(Owner().Up() * Physics::Gravity().y);
}

// ---- The body

Ref<SnakeBody> Crawler::CreateBodyParts() {
    if (Count(snakeBodys) >= count) return nullptr;
    SnakeBody& last = *snakeBodys.back();
    // Clearing the trail as the wait begins makes its oldest marker date from then, so the new
    // segment appears about `gap` seconds behind the last.
    if (countUp_ == 0) last.ClearMarkerList();
    countUp_ += Time::Delta();
    if (countUp_ < gap) return nullptr;

    const SnakeBody::PosMarker& place = last.OldestMarker();
    Ref<SnakeBody> segment = bodyParts.at(0)->SpawnAt(place.position, place.rotation, Owner()).Get<SnakeBody>();
    snakeBodys.push_back(segment);
    segment->ClearMarkerList();
    countUp_ = 0;
    return segment;
}

void Crawler::Place(Vec3 position, Quat rotation) const {
    Owner().SetPose(position, rotation);
    // As children, the segments were just carried along with the object, so each is put back at
    // its newest marker. Every trail after the head's must hold at least one marker, because
    // back() on an empty one is undefined.
    for (int i = 1; i < Count(snakeBodys); ++i) {
        const SnakeBody::PosMarker& newest = snakeBodys[i]->posMarkers.back();
        snakeBodys[i]->Owner().SetPose(newest.position, newest.rotation);
    }
}

// ---- Turning

Quat Crawler::BeginTurn() {
    // With the default 90 this is 90 over an edge and -90 up a wall.
    const float angle = rotateAngle * static_cast<float>(isFlip);
    Quat target = kNoRotation;
    if (std::abs(_dir.y) > 0.5f) {
        target = glm::normalize(Owner().Rotation() * AngleAxis(angle * Sign(_dir.y), kRight));
        forward = target * kForward * Sign(_dir.y);
    } else if (std::abs(_dir.x) > 0.5f) {
        target = glm::normalize(Owner().Rotation() * AngleAxis(-angle * Sign(_dir.x), kForward));
        // A turn about the right axis leaves that axis as it was, so only the sideways branch has
        // to renew it.
        right = target * kRight;
        forward = right * Sign(_dir.x);
    }
    up = target * kUp;
    return target;
}

Routine Crawler::RotateCO() {
    isRotating = true;
    const bool overEdge = isFlip == 1;
    const Quat fromRotation = Owner().Rotation(), toRotation = BeginTurn();
    // BeginTurn has already changed the heading, so over an edge the path leads one unit along the
    // new face. Up a wall the object turns on the spot.
    const Vec3 from = Owner().Position(), to = overEdge ? from + forward : from;
    const Vec3 fromTilt = cameraRotate;
    Vec3 toTilt = fromTilt;
    if (std::abs(_dir.y) > 0.5f) {
        toTilt.x = -toTilt.x;
    } else if (std::abs(_dir.x) > 0.5f) {
        toTilt.y = -toTilt.y;
    }

    float t = 0;
    while (t <= rotateDura) {
        const float share = t / rotateDura;
        Place(Slerp(from, to, share), Slerp(fromRotation, toRotation, share));
        cameraRotate = Slerp(fromTilt, toTilt, share);
        if (overEdge) Move(_dir);
        MoveCamera();
        co_await EndOfFrame();
        t += Time::Delta();
    }

    // Left a little short on the arc, or too low, the next probes could miss the new face or meet the wrong one.
    Place(to, toRotation);
    if (const std::optional<Hit> ground = ProbeBelow(to)) KeepHeight(*ground);
    co_await EndOfFrame();
    // The flag is held for one frame beyond the final pose, so nothing steers or measures before
    // that pose has been in place for a frame.
    isRotating = false;
    // Over an edge is the default; a wall has to be found again to make it -1.
    isFlip = 1;
}

// ---- The camera

float Crawler::CountGround(Vec3 direction) const {
    // Counting stops at the first gap: ground at one and three units but not at two gives 1.
    int units = 0;
    while (units < kBoundsReach && ProbeBelow(Owner().Position() + direction * static_cast<float>(units + 1))) ++units;
    return static_cast<float>(units);
}

void Crawler::DetectBounds() {
    const Vec3 ahead = Owner().Forward(), aside = Owner().Right();
    bounds = {CountGround(ahead), CountGround(-ahead), CountGround(aside), CountGround(-aside)};
    // Ground 3 ahead and 0 behind gives 45 * (0 - 3) / 3 = -45 degrees, while equal ground on both
    // sides gives no tilt.
    cameraRotate.x = maxCameraOffset * (bounds[1] - bounds[0]) / kBoundsReach;
    cameraRotate.y = maxCameraOffset * (bounds[2] - bounds[3]) / kBoundsReach;
}

void Crawler::MoveCamera() {
    // During a turn RotateCO animates the tilt, and measuring here would overwrite it.
    if (!isRotating) DetectBounds();
    const Object& self = Owner();
    const Vec3 away = Normalized(AngleAxis(cameraRotate.x, self.Right()) * self.Up() +
                                 AngleAxis(cameraRotate.y, self.Forward()) * self.Up());
    vcam->SetPosition(Slerp(vcam->Position(), self.Position() + away * cameraHeight, damp));
    // Seen from straight above, this cross product is the object's forward, which keeps that
    // direction at the top of the screen.
    vcam->LookAt(self.Position(), Cross(self.Position() - vcam->Position(), self.Right()));
}

}  // namespace SnakeGame
