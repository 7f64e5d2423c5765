/*
 * Fires beams from a giant's eyes at a target on a timer. GameBegin sets the time of the first
 * shot, Shoot sets the next one and shows the beams, and ShootCO hides them half a second later.
 * Meanwhile OnFrame tests each frame for something in the way.
 */
#include "games/giant/LaserEyes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/giant/Car.h"

namespace Tarvo {

void LaserEyes::GameBegin() {
    nextShootTime = Time::Now() + shootDelay;
    ShowBeams(false);
}

void LaserEyes::Shoot() {
    nextShootTime = Time::Now() + shootDelay;
    for (int i = 0; i < Count(laserLines); ++i) {
        // The end points are fixed when the shot starts, so a moving target can leave the beam.
        // There must be an eye for each beam.
        laserLines[i]->from = spawnPositions.at(i)->Position();
        laserLines[i]->to = target->Position();
    }
    ShowBeams(true);
    StartRoutine(ShootCO());
}

Routine LaserEyes::ShootCO() {
    isShooting_ = true;
    co_await Seconds(0.5f);
    isShooting_ = false;
    ShowBeams(false);
}

void LaserEyes::OnFrame() {
    if (isShooting_) TestForHit();
    // A hit that ends the attempt hides this object.
    if (IsLive() && Time::Now() >= nextShootTime) Shoot();
}

void LaserEyes::TestForHit() {
    // All beams end in one point, so the first stands for them all.
    const Beam& beam = *laserLines.front();
    const auto hit = Physics::Linecast(beam.from, beam.to, {.layers = hitLayers});
    if (!hit) return;
    // Ends the testing but not the beams, which stay until ShootCO hides them. One shot therefore
    // hurts the car once at most.
    isShooting_ = false;
    if (const Ref<Car> car = hit->Other().GetAbove<Car>()) car->OnHurt();
    Log::Debug("{}", hit->Other().name);
}

void LaserEyes::ShowBeams(bool shown) const {
    for (const Ref<Beam>& beam : laserLines) beam->Owner().SetActive(shown);
}

}  // namespace Tarvo
