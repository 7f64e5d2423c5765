#include "games/slice/slicing/Sliceable.h"

#include "engine/physics2d/Body2D.h"
#include "games/slice/slicing/Cutting.h"

namespace SliceGame {
namespace {

constexpr float kCutSpeed = 1.1f, kBurstSpeed = 2;
constexpr float kSpinPerSpeed = -45;  // Degrees per unit: pieces topple away from the cut.

}  // namespace

const Outline& Sliceable::Shape() const {
    return Owner().Get<PolygonCollider2D>()->Points();
}

// From the outline in the object's space and the scale, not from corners carried into the world, whose rounding would
// make a piece near a size limit flicker across it as it moves.
float Sliceable::Area() const {
    const Vec3 scale = Owner().WorldScale();
    return std::abs(Outlines::SignedArea(Shape()) * scale.x * scale.y);
}

bool Sliceable::CutAlong(Vec2 from, Vec2 to) {
    return BreakInto(Cut(Shape(), from, to), kCutSpeed);
}

bool Sliceable::Explode() {
    return BreakInto(Shatter(Shape(), Random()), kBurstSpeed);
}

bool Sliceable::BreakInto(const std::vector<Outline>& shapes, float partingSpeed) {
    if (shapes.empty() || !Owner().IsActiveInScene()) return false;

    std::vector<Ref<Object>> pieces;
    pieces.reserve(shapes.size());
    for (const Outline& shape : shapes) pieces.emplace_back(AddPiece(shape, partingSpeed));
    Owner().SetActive(false);
    Owner().Destroy();
    for (const OnCut& listener : listeners_) listener(pieces);
    return true;
}

Object& Sliceable::AddPiece(const Outline& shape, float partingSpeed) const {
    const Vec2 middle = Centroid(shape);
    Object& piece = Owner().SpawnAt(Owner().PointToWorld({middle, 0}), Owner().Rotation());
    piece.Get<PolygonCollider2D>()->SetPoints(Outlines::Moved(shape, -middle));
    piece.Get<Sliceable>()->sprite.origin += middle * sprite.perUnit;

    const Vec2 parting = Normalized(Vec2(piece.Position() - Owner().Position())) * partingSpeed;
    Body2D& body = *piece.Get<Body2D>();
    body.kinematic = false;
    body.velocity += parting;
    body.spin += parting.x * kSpinPerSpeed;
    return piece;
}

}  // namespace SliceGame
