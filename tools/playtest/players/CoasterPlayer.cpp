/*
 * Steers the head cart around its track with a finger that stays down. LookAhead lists the enabled
 * colliders along the track, nearest first, and ChooseRoll picks the roll that best meets or
 * avoids the next ones. Play then glides the finger there, counting one pixel from kThumb as one
 * degree.
 */
#include "playtest/players/CoasterPlayer.h"

#include "engine/physics/Collider.h"
#include "games/coaster/Coaster.h"

namespace Tarvo::Playtest {
namespace {

constexpr Vec2 kThumb{540, 400};
constexpr float kSightDistance = 30;

/// Something on the head's track, as the head will meet it.
struct Sighting {
    std::string tag;
    // Along the track in the direction of travel, plus 1. On a track of 100, a thing 0.5 behind
    // has 0.5 and one 2 behind has 99.
    float ahead;
    float roll;
};

std::vector<Sighting> LookAhead(const Cart& head) {
    const VertexPath& path = head.spindra->path();
    std::vector<Sighting> seen;
    for (const Ref<Collider>& collider : head.spindra->Owner().GetAllBelow<Collider>()) {
        if (!collider->IsEnabled()) continue;
        const Vec3 position = collider->Owner().Position();
        const float distance = path.GetClosestDistanceAlongPath(position);
        // Turned into the track's own frame, where the offset's angle from up is the roll.
        const Vec3 outward =
            Inverse(path.GetRotationAtDistance(distance)) * (position - path.GetPointAtDistance(distance));
        // What is just behind counts as ahead until it is safely passed.
        const float ahead =
            Wrap((distance - head.distanceTravelled) * Sign(Coaster::Instance().speed) + 1, path.length());
        seen.push_back({collider->Owner().tag, ahead, SignedAngle(kUp, WithZ(outward, 0), kForward)});
    }
    std::ranges::sort(seen, {}, &Sighting::ahead);
    return seen;
}

}  // namespace

Routine CoasterPlayer::Play() {
    co_await StartGame();
    finger.Press(kThumb);
    co_await NextFrame();
    while (IsPlaying()) {
        const Vec2 to = kThumb + Vec2(ChooseRoll() + luck.Float(-8, 8), 0);
        co_await Reaction();
        // Small differences are ignored, so that much of the scatter in the aim does not set the
        // finger moving.
        if (Distance(to, finger.Position()) > 12) co_await finger.Glide(to, 0.2f);
    }
}

float CoasterPlayer::ChooseRoll() const {
    const Cart& head = *Coaster::Instance().carts.front();
    const std::vector<Sighting> seen = LookAhead(head);
    const Sighting& next = seen.front();
    if (next.ahead > kSightDistance) return head.angle;

    const std::string_view quarry = WantsToWin() ? "Item" : "Trap";
    const bool trackIsSpent = std::ranges::count(seen, quarry, &Sighting::tag) == 0;
    const bool wanted = next.tag == quarry || (next.tag == "Wall" && trackIsSpent);

    float best = 0, bestScore = -kInfinity;
    for (int degrees = -180; degrees <= 180; degrees += 5) {
        const auto roll = static_cast<float>(degrees);
        // The cap makes everything 90 degrees away or more count as equally clear.
        float clearance = 90;
        for (const Sighting& thing : seen) {
            if (thing.ahead < next.ahead + 2)
                clearance = std::min(clearance, std::abs(SignedDegrees(thing.roll - roll)));
        }
        // Turning costs 0.03 a degree, which favours the nearer of two equal rolls. To avoid a
        // lone thing at 0 from an angle of 0, both -90 and 90 score 87.3 and 180 scores 84.6; -90
        // is tried first and wins.
        const float score = (wanted ? -clearance : clearance) - 0.03f * std::abs(roll - head.angle);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(roll, score);
    }
    return best;
}

}  // namespace Tarvo::Playtest
