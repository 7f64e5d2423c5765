/*
 * Rebuilds one mesh from the spawner's beads at every draw, with a juice disc and a froth disc for
 * each bead. The beads are in the spawner's space while the mesh is drawn with this component's
 * own matrix, so both belong on the same object.
 */
#include "games/slice/scene/JuiceView.h"

#include "engine/render/DrawList.h"
#include "engine/shapes/Outline.h"
#include "games/slice/WaterSpawner.h"

namespace SliceGame {
namespace {

// Discs are 0.46 wide for beads spaced 0.2, so neighbours overlap without holes.
constexpr float kRadius = 1.15f * WaterSpawner::kSpacing;
// Higher and slightly further back: juice discs hide the froth except along the surface.
constexpr Vec3 kFrothOffset{0, 0.1f, 0.02f};
constexpr float kPalestHeight = 3;

/// The colour goes by height alone, so that no disc shows against its neighbours.
void AddDisc(MeshData& mesh, const WaterSpawner& jar, Vec3 center, Color bottom, Color top) {
    static const Outline circle = Outlines::Circle(kRadius, 10);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : circle) {
        // Corners are pressed against the floor and walls. In a jar with half width 1.45 and flare
        // 0.125, a corner at x 1.6 and height 0.8 moves in to 1.55.
        const float y = std::max(center.y + corner.y, 0.0f), wall = jar.HalfWidthAt(y);
        const Vec3 at{Clamp(center.x + corner.x, -wall, wall), y, center.z};
        mesh.vertices.push_back({at, kBack, {}, Lerp(bottom, top, y / kPalestHeight)});
    }
    for (std::uint32_t i = 2; i < circle.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i - 1});
}

}  // namespace

void JuiceView::Draw(DrawList& list) {
    const WaterSpawner& jar = WaterSpawner::Instance();
    if (jar.Beads().empty()) return;

    const Color deep = color_.Darker(0.08f), pale = color_.Lighter(0.2f), froth = color_.Lighter(0.7f);
    mesh_->Edit([&](MeshData& mesh) {
        mesh.vertices.clear();
        mesh.indices.clear();
        for (const WaterSpawner::Bead& bead : jar.Beads()) {
            const Vec3 center(bead.position, 0);
            AddDisc(mesh, jar, center, deep, pale);
            AddDisc(mesh, jar, center + kFrothOffset, froth, froth);
        }
    });
    list.Add(mesh_, {.glow = 1, .gloss = 0, .castsShadow = false}, Owner().DrawMatrix());
}

}  // namespace SliceGame
