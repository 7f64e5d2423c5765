#pragma once

#include "engine/physics2d/Listener2D.h"
#include "games/slice/slicing/Sliceable.h"

namespace SliceGame {

/// A fruit or a piece of one. The first gate that it passes multiplies it, and no other.
class MultiplierObj final : public Component, public Listener2D {
public:
    bool canMultiply = true;
    float minSize = 1;  ///< From this area on, a gate also shatters the piece and its copies.
    Ref<Sliceable> sliceable;

    void OnStart() override { sliceable = Owner().Get<Sliceable>(); }
    void OnTriggerEnd2D(Collider2D& other) override;
};

}  // namespace SliceGame
