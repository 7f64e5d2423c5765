/*
 * Picks a random model and paint for a parked car, and reports a trap that it touches as a hit on
 * this very car.
 */
#include "games/giant/PropCar.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "games/giant/Car.h"

namespace Tarvo {

void PropCar::OnStart() {
    car = Random().Pick(cars);
    car->SetActive(true);
    car->GetBelow<MeshView>()->material = Random().Pick(materials);
}

void PropCar::OnTriggerBegin(Collider& other) {
    if (other.Owner().tag == "Trap") Car::Instance().OnHurt(Owner());
}

}  // namespace Tarvo
