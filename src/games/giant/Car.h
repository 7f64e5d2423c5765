#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "framework/Singleton.h"
#include "gameplay/movers/SlideMove.h"

namespace Tarvo {

/// The player's car, and the column of cars that it pushes ahead of itself. Its object needs a Body and a SlideMove.
class Car final : public Singleton<Car> {
public:
    float acc = 10;  ///< Speed gained per second while the pointer is held, and lost while it is not.
    float maxSpeed = 100;
    Vec3 sprintSpeed;        ///< Its y is the leap at the finish line.
    float dist = 2;          ///< Between neighbours in the column.
    float wobbleScale = 20;  ///< How quickly each car lines up with the one behind it, in 1/s.
    /// The column: `stackPos`, then the stacked cars from back to front.
    std::vector<Ref<Object>> propCars;
    Ref<Object> stackPos;
    Vec3 crashSpeed, crashRotate;  ///< Of whichever car is knocked away.
    float speed = 0;
    bool activated = true;   ///< Cleared for good by the finish line and by a wreck.
    bool Invisible = false;  ///< Safe from hits, for a second after each.

    int StackedCount() const { return Count(propCars) - 1; }
    void AddCar(Object& car);
    /// Costs the parked or stacked car `t`, or else the front one. With none stacked, it wrecks the player's own.
    void OnHurt(Ref<Object> t = nullptr);

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;

private:
    void Wobble() const;
    void KnockOff(Object& car);
    void Wreck();
    void Fling(Body& body) const;
    void Finish();
    static Routine FinishCO();
    Routine OnHurtCO();

    Ref<SlideMove> slideMove_;
    Ref<Body> rb_;
};

}  // namespace Tarvo
