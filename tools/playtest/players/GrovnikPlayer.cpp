/*
 * Steers by holding a finger on a stick and moving it around the stick's center. Play repeats a
 * short watch of the sensor, strikes off the spots already reached, and heads for either the next
 * spot or the squad. squadSensed_ ties the steps together: once set, it makes NextSpot rule out
 * ways that pass too near the squad, and when playing to win it is needed for an attack by choice.
 */
#include "playtest/players/GrovnikPlayer.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "games/grovnik/DigGameManager.h"
#include "games/grovnik/DigSoldier.h"
#include "games/grovnik/SoldierSpawner.h"

namespace Tarvo::Playtest {
namespace {

constexpr Vec2 kStickCenter{540, 480};
constexpr float kStickReach = 240;  // Pixels.
constexpr int kFramesPerDecision = 14;
constexpr int kExtraPasses = 2;
constexpr float kFriendRadius = 0.6f;
constexpr float kLaneWidth = 2.4f;
constexpr float kBerth = 3.6f;  // From the middle of the squad.

const DigSoldier& Soldier() {
    return DigSoldier::Instance();
}

Vec3 Here() {
    return WithY(Soldier().Owner().Position(), 0);
}

const Object& Squad() {
    return *DigGameManager::Instance().enemyPrefab;
}

bool IsStronger() {
    return Soldier().GetPower() > Count(Squad().Get<Formation>()->digEnemies);
}

std::vector<Vec3> SpotsOfTheField() {
    const Vec2 size = DigGameManager::Instance().size;
    std::vector<Vec3> spots;
    for (int row = 0; row < CeilToInt(size.y / kLaneWidth); ++row) {
        for (int lane = 0; lane < CeilToInt(size.x / kLaneWidth); ++lane) {
            // A field 12 wide gets 5 lanes, at x 1, 3.4, 5.8, 8.2 and 10.6.
            spots.push_back(Vec3(lane, 0, row) * kLaneWidth + Vec3(1, 0, 1));
        }
    }
    return spots;
}

bool IsBeingUncovered(Vec3 place) {
    const auto digsThere = [place](const Ref<SoliderFollower>& follower) {
        return Distance(follower->Owner().Position(), place) < follower->Brush().radius() + kFriendRadius;
    };
    return std::ranges::any_of(Soldier().followers, digsThere);
}

bool LeadsPastTheSquad(Vec3 spot) {
    const Vec3 way = Normalized(spot - Here());
    // How far along the way the squad is nearest, but no further than the spot itself. With the
    // squad 5 ahead and 3 aside, a spot 10 ahead is ruled out, since 3 is less than kBerth; one 2
    // ahead is not, as it stays about 4.2 away.
    const float along = std::min(Dot(Squad().Position() - Here(), way), Distance(spot, Here()));
    return along > 0 && Distance(Here() + way * along, Squad().Position()) < kBerth;
}

}  // namespace

Routine GrovnikPlayer::Play() {
    undug_ = SpotsOfTheField();
    squadSensed_ = false;
    co_await StartGame();
    finger.Press(kStickCenter);

    // Goes down only when NextSpot finds nothing, so the field is refilled at most twice. After
    // that, an empty result steers for the squad even if it is the stronger.
    int passesLeft = kExtraPasses;
    while (Soldier().state == State::walk) {
        co_await WatchTheSensor();
        std::erase_if(undug_, [](Vec3 spot) { return Distance(spot, Here()) < kLaneWidth / 2; });

        // Cornered by the squad, or through the field and still too weak: over it again.
        if (!NextSpot() && passesLeft-- > 0) undug_ = SpotsOfTheField();

        const bool attacks = !WantsToWin() || (squadSensed_ && IsStronger());
        const std::optional<Vec3> spot = attacks ? std::nullopt : NextSpot();
        SteerToward(spot.value_or(Squad().Position()));
    }
    finger.Lift();
}

Routine GrovnikPlayer::WatchTheSensor() {
    for (int frame = 0; frame < kFramesPerDecision; ++frame) {
        // The flag goes up only after the reaction, and stays up for the rest of the run even if
        // the distance grows again.
        if (!squadSensed_ && Soldier().minDist <= Soldier().DetectDistance) {
            co_await Reaction();
            squadSensed_ = true;
            co_return;
        }
        co_await NextFrame();
    }
}

std::optional<Vec3> GrovnikPlayer::NextSpot() const {
    for (const Ref<SoldierSpawner>& spawner : Scene::FindAll<SoldierSpawner>()) {
        const Vec3 place = spawner->Owner().Position();
        if (IsBeingUncovered(place) && !(squadSensed_ && LeadsPastTheSquad(place))) return place;
    }

    std::optional<Vec3> best;
    // Measuring from half a unit ahead favors holding course over turning back: a spot 2 ahead
    // counts as 1.5 away, one 2 behind as 2.5.
    const Vec3 ahead = Here() + Soldier().Owner().Forward() * 0.5f;
    for (const Vec3& spot : undug_) {
        if (squadSensed_ && LeadsPastTheSquad(spot)) continue;
        if (!best || Distance(spot, ahead) < Distance(*best, ahead)) best = spot;
    }
    return best;
}

void GrovnikPlayer::SteerToward(Vec3 place) {
    // Only the direction matters: the stick is pushed equally far however near the place is.
    const Vec3 way = Normalized(place - Here());
    finger.MoveTo(Near(kStickCenter + Vec2(way.x, way.z) * kStickReach));
}

}  // namespace Tarvo::Playtest
