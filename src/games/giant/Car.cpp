/*
 * Drives the player's car forward and keeps the column of stacked cars in line ahead of it.
 * Contacts add cars to propCars and hits take them out again, until a hit with none stacked wrecks
 * the player. The finish line ends the driving as well, but play goes on in slow motion until the
 * giant is reached or time runs out. Both endings clear activated, which stops OnFrame from
 * overwriting the velocities they set.
 */
#include "games/giant/Car.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/TimeManager.h"
#include "games/giant/GiantGameManager.h"
#include "games/giant/PropCar.h"

namespace Tarvo {
namespace {

constexpr float kGravity = 10;
constexpr float kSafeSeconds = 1;
constexpr float kFinishTimeScale = 0.2f;
constexpr float kFinishRealSeconds = 7;

}  // namespace

void Car::OnStart() {
    slideMove_ = Owner().Get<SlideMove>();
    rb_ = Owner().Get<Body>();
    Physics::SetGravity(kDown * kGravity);
    // Entry 0 is the anchor and not a car, which is why StackedCount subtracts one and the loops
    // over the column start at 1.
    propCars.push_back(stackPos);
}

void Car::OnFrame() {
    if (activated) {
        speed = MoveToward(speed, Pointer::Held() ? maxSpeed : 0, acc * Time::Delta());
        // The whole velocity is replaced each frame, so falling cannot build up; gravity is added
        // as a steady downward speed instead.
        rb_->SetVelocity(kForward * speed + Physics::Gravity());
        Wobble();
    }
    slideMove_->SetEnabled(activated);
}

// Works from back to front, so each car follows a neighbour that has already moved. Sideways and
// height are eased, with a wobbleScale of 20 and a 0.02 s frame closing 0.4 of the gap, while z is
// set exactly to keep the spacing.
void Car::Wobble() const {
    for (int i = 1; i < Count(propCars); ++i) {
        const Vec3 behind = propCars[i - 1]->Position();
        const Vec3 eased = Lerp(propCars[i]->Position(), behind, wobbleScale * Time::Delta());
        propCars[i]->SetPosition(WithZ(eased, behind.z + dist));
    }
}

void Car::AddCar(Object& car) {
    if (std::ranges::find(propCars, Ref<Object>(car)) != propCars.end()) return;
    propCars.emplace_back(car);
    car.tag = "Player";
    // The car is already in the list and counts itself, so the first one lands one dist ahead of
    // the anchor and the second two.
    car.SetPosition(stackPos->Position() + kForward * (dist * static_cast<float>(StackedCount())));
    Haptics::Pulse(Haptic::LightImpact);
}

void Car::OnHurt(Ref<Object> t) {
    if (Invisible) return;
    Invisible = true;
    if (StackedCount() > 0) {
        // The last entry is the car furthest ahead. The count above makes sure that it is not the
        // anchor.
        KnockOff(t ? *t : *propCars.back());
    } else {
        Wreck();
    }
    StartRoutine(OnHurtCO());
}

Routine Car::OnHurtCO() {
    co_await Seconds(kSafeSeconds);
    Invisible = false;
}

// Also takes a parked car that never joined, for which the erase finds nothing. The new tag keeps
// a lost car from being stacked again or from counting as the player at the giant.
void Car::KnockOff(Object& car) {
    car.Get<PropCar>()->car->Get<Collider>()->SetTrigger(false);
    Fling(*car.Get<Body>());
    car.tag = "Untagged";
    std::erase(propCars, Ref<Object>(car));
    Haptics::Pulse(Haptic::LightImpact);
}

void Car::Wreck() {
    activated = false;
    Fling(*rb_);
    GameManager::ChangePhase(GamePhase::FAILURE);
    Haptics::Pulse(Haptic::HeavyImpact);
}

void Car::Fling(Body& body) const {
    body.Unfreeze().SetVelocity(crashSpeed).SetAngularVelocity(crashRotate);
}

void Car::OnTriggerBegin(Collider& other) {
    if (!GameManager::IsPhase(GamePhase::GAME)) return;
    const Object& met = other.Owner();
    if (met.name == "FinishLine") {
        Finish();
    } else if (met.tag == "Trap") {
        OnHurt();
    } else if (met.name == "deadZone") {
        GameManager::ChangePhase(GamePhase::FAILURE);
    }
}

void Car::OnContactBegin(const Contact& contact) {
    Object& met = contact.OtherBodyObject();
    if (GameManager::IsPhase(GamePhase::GAME) && met.tag == "Item") AddCar(met);
}

void Car::Finish() {
    // Keeps the forward speed and replaces the vertical one, which makes the leap.
    rb_->SetAngularVelocity(kZero).SetVelocity(WithY(rb_->Velocity(), sprintSpeed.y));
    activated = false;
    for (int i = 1; i < Count(propCars); ++i) propCars[i]->Get<Body>()->Unfreeze();
    GiantGameManager::Instance().SwitchCamera(GiantGameManager::kFinishView);
    TimeManager::SetTimeScale(kFinishTimeScale);
    StartRoutine(FinishCO());
}

Routine Car::FinishCO() {
    // At a time scale of 0.2, these 7 real seconds are 1.4 seconds of play. If the giant was hit
    // meanwhile, the phase has changed and nothing happens.
    co_await RealSeconds(kFinishRealSeconds);
    if (GameManager::IsPhase(GamePhase::GAME)) GameManager::ChangePhase(GamePhase::FAILURE);
}

}  // namespace Tarvo
