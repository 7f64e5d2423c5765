#pragma once

#include "engine/effects/Trail.h"
#include "games/slice/slicing/Sliceable.h"

namespace SliceGame {

/// Follows the finger over the plane z = 0, and during play cuts each Sliceable from where it went in to where it
/// comes out.
class SwipeBlade final : public Component {
public:
    Ref<Trail> trail;
    /// With this many pieces about, swipes cut no more until the blender has caught up.
    int mostPieces = 90;

    void OnFrame() override;

private:
    struct Entry {
        Ref<Sliceable> piece;
        Vec2 at;  ///< In the piece's space, so that it moves along.
    };

    void Sweep(Vec3 from, Vec3 to);

    std::vector<Entry> entries_;
};

}  // namespace SliceGame
