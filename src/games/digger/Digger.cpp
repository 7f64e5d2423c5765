/*
 * Moves the drill, its carts and the blocks that a bomb has thrown, and collects blocks while it
 * digs. OnFrame applies the velocity s first and lets ControlHeight adjust it afterwards, so input
 * shows in the movement of the following frame. ControlHeight picks one of Dive, Rise, Fly and
 * Roll, or starts a jump; isJumping and jumpRatio carry that jump from frame to frame. After a
 * failure OnFrame does nothing.
 */
#include "games/digger/Digger.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "framework/GameManager.h"
#include "framework/GoPool.h"
#include "games/digger/VoxelObject.h"

namespace Tarvo {
namespace {

constexpr float kResponse = 0.5f;  // The share of a change of speed that is made in one frame.
constexpr float kDiveGravityFactor = 3;
constexpr float kParkingDepth = 0.5f;  // From deeper than this, the drill jumps out at the end.
constexpr float kStandstill = 0.0001f;
constexpr float kIdleCartDist = 4;
constexpr Vec3 kBlockSpawnOffset{0, 4, -2};

}  // namespace

void Digger::OnStart() {
    // AddBlock divides by products of these three, which default to 0.
    if (stackSize.x <= 0 || stackSize.y <= 0 || stackSize.z <= 0) Fail("The drill needs a positive stackSize");
}

void Digger::OnFrame() {
    if (GameManager::IsPhase(GamePhase::FAILURE)) return;
    Owner().Move(s * Time::Delta());
    BodysMove();
    for (const Ref<Object>& block : delBlocks_) block->MoveAlongSelf(kForward * (speed * Time::Delta()));
    Dig();
    ControlHeight();
    if (GameManager::IsPhase(GamePhase::MAIN_MENU)) s.x = 0;
}

void Digger::BodysMove() const {
    const float distance = GameManager::IsPhase(GamePhase::GAME) ? cartDist : kIdleCartDist;
    // Goes from front to back, so a cart follows the pose that the one ahead has just taken.
    for (int i = 1; i < Count(carts); ++i) {
        const Object& ahead = carts[i - 1]->Owner();
        Object& cart = carts[i]->Owner();
        cart.SetPose(Slerp(cart.Position(), ahead.Position() - ahead.Forward() * distance, lerpValue),
                     Slerp(cart.Rotation(), ahead.Rotation(), lerpValue));
    }
}

void Digger::CreateBodyParts() {
    SnakeBody& last = *carts.back();
    // A new wait starts with an empty list, so that markers from before it cannot decide where the
    // next cart appears.
    if (countUp_ == 0) last.ClearMarkerList();
    countUp_ += Time::Delta();
    if (countUp_ < createDelay) return;

    const SnakeBody::PosMarker& marker = last.OldestMarker();
    carts.emplace_back(cartPrefab->SpawnAt(marker.position, marker.rotation).Get<SnakeBody>())->ClearMarkerList();
    countUp_ = 0;
}

void Digger::Dig() {
    const bool digging = GameManager::IsPhase(GamePhase::GAME) && Owner().Position().y < 0;
    psSand->SetActive(digging);
    if (!digging) return;
    AddBlock(GoPool::Instance().GetGO(kPooledBlock, false).SetPosition(psSand->Position() + kBlockSpawnOffset));
}

void Digger::ControlHeight() {
    const float y = Owner().Position().y;
    const bool playing = GameManager::IsPhase(GamePhase::GAME);
    const bool mustSurface = GameManager::IsPhase(GamePhase::PRE_END) && y < -kParkingDepth;

    // The order of the tests matters: a held pointer outranks a jump under way, and a jump below
    // ground outranks a new release.
    if (playing && Pointer::Held()) {
        Dive(y);
    } else if (isJumping && y < 0) {
        Rise(y);
    } else if (!isJumping && (mustSurface || (playing && Pointer::Released()))) {
        isJumping = true;
        // A release at y = -5 with a maxDepth of 10 gives 0.5, and Rise then aims for half of
        // upSpeed.
        jumpRatio = std::abs(y / maxDepth);
    } else if (y > 0) {
        Fly();
    } else {
        Roll();
    }
}

void Digger::Dive(float y) {
    if (y > 0) {
        isJumping = false;
        s.y -= kDiveGravityFactor * gravity * Time::Delta();
    } else {
        // Closes half of the gap to -downSpeed per frame: with 15, from rest to -7.5, then -11.25.
        // At maxDepth the descent stops.
        s.y = y <= -maxDepth ? 0 : Lerp(s.y, -downSpeed, kResponse);
    }
    SetPitch(PitchOfTravel());
}

void Digger::Rise(float y) {
    // A release at the very surface has left no strength: without this, no later jump of the run would have any.
    if (jumpRatio == 0) jumpRatio = -y / maxDepth;
    if (GameManager::IsPhase(GamePhase::GAME)) {
        s.y = Lerp(s.y, jumpRatio * upSpeed, kResponse);
    } else {
        // A ratio left over from a shallow release would take ages to bring the drill up.
        jumpRatio = std::max(jumpRatio, -y / maxDepth);
        s.y = jumpRatio * upSpeed;
    }
    SetPitch(PitchOfTravel());
}

void Digger::Fly() {
    isJumping = false;
    s.y -= gravity * Time::Delta();
    // The nose levels out as the climb slows: at full upSpeed it follows the travel, at half of it
    // the angle is halved. On the way down the pitch is left alone.
    if (s.y > 0) SetPitch(Lerp(PitchOfTravel(), 0, (upSpeed - s.y) / upSpeed));
}

void Digger::Roll() {
    SetPitch(0);
    if (GameManager::IsPhase(GamePhase::PRE_END)) {
        s.x = Lerp(s.x, 0, kResponse);
        // Halving from a speed of 7 takes 17 frames to get below this threshold; waiting for
        // exactly 0 would take far longer.
        if (s.x <= kStandstill) GameManager::ChangePhase(GamePhase::END_SHOT);
    }
    s.y = 0;
}

float Digger::PitchOfTravel() const {
    // Climbing gives a negative pitch: s = (7, 7) becomes -45 degrees.
    return -Degrees(std::atan2(s.y, s.x));
}

void Digger::SetPitch(float degrees) const {
    Owner().SetAngles({degrees, 90, 0});
}

void Digger::OnTriggerBegin(Collider& other) {
    // DeleteBlocks may change the phase to FAILURE, and from then on this test ignores further
    // hits.
    if (!GameManager::IsPhase(GamePhase::GAME)) return;
    Object& touched = other.Owner();
    if (touched.tag == "Item") {
        if (const Ref<VoxelObject> item = touched.Get<VoxelObject>()) item->Crash();
        Haptics::Pulse(Haptic::MediumImpact);
    } else if (touched.tag == "Trap") {
        touched.SetActive(false);
        GoPool::Instance().GetGO(kPooledBlast, true).SetPosition(touched.Position());
        DeleteBlocks();
        Haptics::Pulse(Haptic::HeavyImpact);
    }
}

}  // namespace Tarvo
