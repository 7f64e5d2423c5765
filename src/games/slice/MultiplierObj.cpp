/*
 * Multiplies a piece as it leaves a gate, and shatters the large ones.
 */
#include "games/slice/MultiplierObj.h"

#include "games/slice/Multiply.h"

namespace SliceGame {

void MultiplierObj::OnTriggerEnd2D(Collider2D& other) {
    const Ref<Multiply> gate = other.Owner().Get<Multiply>();
    if (!canMultiply || other.Owner().tag != Multiply::kTag || !gate || !sliceable) return;

    // First, so that the copies and their fragments inherit it.
    canMultiply = false;
    const bool shatters = sliceable->Area() >= minSize;
    // Starts at 1 because the piece itself counts: a value of 3 spawns two copies.
    for (int i = 1; i < gate->value; ++i) {
        const Object& copy = Owner().SpawnAt(Owner().Position(), Owner().Rotation());
        if (shatters) copy.Get<Sliceable>()->Explode();
    }
    // Last, since the copies are made from the whole piece.
    if (shatters) sliceable->Explode();
}

}  // namespace SliceGame
