/*
 * Drives with one finger held down for the whole run and dragged sideways. Each round of the loop
 * in Play picks a lane, waits out a reaction and only then measures the gap, so the drag fits
 * where the car has got to meanwhile.
 */
#include "playtest/players/GiantPlayer.h"

#include "games/giant/Car.h"
#include "games/giant/GiantGameManager.h"

namespace Tarvo::Playtest {
namespace {

/// The road that a change of lanes uses up.
constexpr float kSwerveLength = 7;

float ChooseLane(const Car& car) {
    const Vec3 at = car.Owner().Position();
    const float ownLane = Sign(at.x) * GiantGameManager::kParkingX;
    const float reach = car.propCars.back()->Position().z + kSwerveLength;
    // A trap in range overrides every parked car. With the car at z 10 and the last of propCars at
    // 13, a trap at 19 keeps the lane and one at 21 does not.
    for (const Ref<Object>& trap : Scene::FindAllTagged("Trap")) {
        if (trap->name != "Saw" && trap->Position().z > at.z - 1 && trap->Position().z < reach) return ownLane;
    }
    // With nothing parked ahead, this start value survives and the car keeps its lane.
    Vec3 next{ownLane, 0, kInfinity};
    for (const Ref<Object>& parked : Scene::FindAllTagged("Item")) {
        if (parked->Position().z > at.z && parked->Position().z < next.z) next = parked->Position();
    }
    return next.x;
}

}  // namespace

Routine GiantPlayer::Play() {
    while (!Car::Existing()) co_await Reaction();  // The intro.
    co_await StartGame();
    finger.Press({540, 300});
    const Ref<Car> car = Car::Instance();
    while (IsPlaying() && car->activated) {
        const float lane = WantsToWin() ? ChooseLane(*car) : 0;
        co_await Reaction();
        const float units = lane - car->Owner().Position().x + luck.Float(-0.15f, 0.15f);
        const Vec2 to = finger.Position() + Vec2(units / car->Owner().Get<SlideMove>()->scale, 0);
        // Ignoring gaps up to 0.4 keeps the random offset of at most 0.15 from causing a drag by
        // itself. A gap of 4 units gives a glide of 0.26.
        if (std::abs(units) > 0.4f) co_await finger.Glide(to, 0.1f + 0.04f * std::abs(units));
    }
    finger.Lift();
}

}  // namespace Tarvo::Playtest
