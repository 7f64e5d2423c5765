#include "games/slice/scene/FruitView.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "games/slice/scene/Fruits.h"

namespace SliceGame {
namespace {

constexpr float kThickness = 0.55f;
/// The back of a slab is shifted, so that its sides show even in the middle of the view.
constexpr Vec3 kToBack{0.07f, -0.11f, kThickness};
constexpr Color kSideShade{0.8f, 0.74f, 0.74f};
/// Between the faces of two pieces, which flicker where they overlap in one plane.
constexpr float kLayerGap = 0.002f;

void AddSlab(MeshData& mesh, const Sliceable& piece, float z) {
    const Outline& shape = piece.Shape();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto count = static_cast<std::uint32_t>(shape.size());
    // Three vertices a corner: face, front of the side, back of the side.
    for (const Vec2& corner : shape) {
        const Vec3 at = TransformPoint(piece.Owner().DrawMatrix(), {corner, z});
        const Vec2 uv = piece.sprite.origin + corner * piece.sprite.perUnit;
        mesh.vertices.insert(
            mesh.vertices.end(),
            {{at, kBack, uv, kWhite}, {at, kBack, uv, kSideShade}, {at + kToBack, kBack, uv, kSideShade}});
    }
    for (const std::uint32_t corner : Outlines::Triangulate(shape)) mesh.indices.push_back(first + 3 * corner);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t a = first + 3 * i + 1, b = first + 3 * ((i + 1) % count) + 1;
        mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, b, b + 1, a + 1});
    }
}

}  // namespace

void FruitView::Draw(DrawList& list) {
    mesh_->Edit([](MeshData& mesh) {
        mesh.vertices.clear();
        mesh.indices.clear();
        float z = 0;
        for (const Ref<Sliceable>& piece : Scene::FindAll<Sliceable>()) AddSlab(mesh, *piece, z += kLayerGap);
    });
    if (mesh_->Data().indices.empty()) return;
    list.Add(mesh_, {.glow = 0.8f, .gloss = 0, .texture = FruitAtlas(), .castsShadow = false}, Mat4(1));
}

}  // namespace SliceGame
