#pragma once

#include <functional>

#include "engine/core/Transient.h"
#include "engine/physics2d/Collider2D.h"

namespace SliceGame {
using namespace Tarvo;

/// How a piece is textured: where its origin lies in the picture, and how much of the picture one unit covers.
struct SpriteMap {
    Vec2 origin, perUnit;
    Color flesh;  ///< Of its sides.
};

/// A flat picture that can be cut. Its shape is that of the PolygonCollider2D on its object, which also has a Body2D.
/// The pieces are loose copies of the object at the top of the tree, and the object itself goes.
class Sliceable final : public Component {
public:
    using OnCut = std::function<void(const std::vector<Ref<Object>>& pieces)>;

    SpriteMap sprite;

    /// Anticlockwise, in the object's space.
    const Outline& Shape() const;
    /// In the world.
    float Area() const;

    /// Pieces do not inherit listeners.
    void AddListener(OnCut listener) { listeners_.push_back(std::move(listener)); }

    /// Along the line through two points of the object's space. False if that cuts nothing off.
    bool CutAlong(Vec2 from, Vec2 to);
    bool Explode();

private:
    bool BreakInto(const std::vector<Outline>& shapes, float partingSpeed);
    Object& AddPiece(const Outline& shape, float partingSpeed) const;

    Transient<std::vector<OnCut>> listeners_;
};

}  // namespace SliceGame
