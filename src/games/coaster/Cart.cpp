/*
 * Keeps a cart's place on its track and answers what the head runs into. Pickups and traps go to
 * Coaster, which owns the train, while a wall of another track moves the head there first and then
 * tells Coaster to bring the rest.
 */
#include "games/coaster/Cart.h"

#include "engine/physics/Colliders.h"
#include "engine/tweens/Tween.h"
#include "games/coaster/Coaster.h"

namespace Tarvo {

void Cart::OnStart() {
    if (spindra) SetPath(*spindra);
}

void Cart::SetPath(Spindra& path) {
    spindra = path;
    distanceTravelled = path.path().GetClosestDistanceAlongPath(Owner().Position());
}

void Cart::OnTriggerBegin(Collider& other) {
    if (!isHead) return;
    const Object& object = other.Owner();
    if (object.tag == "Item") {
        Coaster::Instance().AddCart();
        object.Parent()->Destroy();
    } else if (object.tag == "Trap") {
        // Switched off first, so that the falling trap cannot cost a second cart.
        object.Get<BoxCollider>()->SetEnabled(false);
        object.Get<Body>()->SetKinematic(false);
        Coaster::Instance().DropCart();
    } else if (object.tag == "Wall" && isChangingPath == 0) {
        const Ref<Spindra> track = object.GetAbove<Spindra>();
        if (track && track != spindra) SwitchTo(*track);
    }
}

void Cart::SwitchTo(Spindra& track) {
    SetPath(track);
    // Needs the distance SetPath has just found on the new track.
    dir = Angle(track.path().GetDirectionAtDistance(distanceTravelled), Owner().Forward()) >= 90 ? -1 : 1;
    Coaster::Instance().ChangePath(track);
    isChangingPath = 1;
    Tween::IntValue(Owner(), 1, 0, 3, [cart = Ref(*this)](int value) { cart->isChangingPath = value; });
}

}  // namespace Tarvo
