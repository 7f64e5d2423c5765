#include "games/snake/scene/Block.h"

#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "games/snake/Apple.h"
#include "games/snake/scene/Orchard.h"

namespace SnakeGame {
namespace {

constexpr std::array kEdges{kLeft, kBack, kRight, kForward};
/// Neighbours overlap by this much, so that no probe slips between them.
constexpr float kSeam = 0.002f;

/// A slab, and as its second part an inlay that shows only once it has a material of its own.
const MeshPtr& TileMesh() {
    static const MeshPtr mesh = [] {
        MeshData data = Model().Box({0.97f, 0.3f, 0.97f}, kWhite, {.at = {0, -0.15f, 0}, .round = 0.07f}).Data();
        data.partStarts = {static_cast<std::uint32_t>(data.indices.size())};
        data.Append(Shapes::Polygon(Outlines::Rectangle({0.84f, 0.84f}, 0.14f)),
                    PoseMatrix({0, 0.012f, 0}, Euler(90, 0, 0)));
        return MakeMesh(data);
    }();
    return mesh;
}

/// A tile's collider, by which of kEdges have an apron. It has no thickness, so that no probe meets its rim.
const MeshPtr& Plate(unsigned aprons) {
    static const auto plates = [] {
        std::array<MeshPtr, 1U << kEdges.size()> made;
        for (unsigned bits = 0; bits < made.size(); ++bits) {
            const auto reach = [bits](unsigned edge) { return 0.5f + (bits & 1U << edge ? kApron : kSeam); };
            const Vec2 low(-reach(0), -reach(1)), high(reach(2), reach(3)), middle = (low + high) / 2.0f;
            made[bits] = Model().Add(Shapes::Grid(high - low), kWhite, {.at = {middle.x, 0, middle.y}}).Build();
        }
        return made;
    }();
    return plates[aprons];
}

unsigned ApronsOf(const Tile& tile, const Layout& layout) {
    unsigned aprons = 0;
    for (unsigned edge = 0; edge < kEdges.size(); ++edge) {
        if (!layout.IsSolid(tile.center + tile.Rotation() * kEdges[edge] - tile.normal / 2.0f)) aprons |= 1U << edge;
    }
    return aprons;
}

Object& AddOn(Object& block, const Tile& tile, const std::string& kind) {
    Object& object = block.AddChild(kind, tile.center).SetLocalRotation(tile.Rotation());
    object.tag = kind;
    return object;
}

void AddTile(Object& block, const Tile& tile, const Layout& layout) {
    const bool pale = FloorToInt(Dot(tile.center - tile.normal / 2.0f, kOne)) % 2 == 0;
    Object& object = AddOn(block, tile, "Tile").SetLayer(kGroundLayer);
    object.Add<MeshView>(TileMesh(),
                         Material{.color = layout.color.Lighter(pale ? 0.3f : 0), .glow = 0.22f, .gloss = 0.1f});
    object.Add<MeshCollider>(Plate(ApronsOf(tile, layout)));
}

/// Fills the seams, and carries each floor on beneath its walls: the camera leans out over wherever the ground ends,
/// and would otherwise go behind a wall.
void AddCore(Object& block, const Layout& layout) {
    constexpr float kSunk = 0.07f;
    Model filling, floors;
    for (const Vec3& cell : layout.cells) {
        filling.Box(Vec3(kCellSize - 2 * kSunk), kWhite, {.at = cell, .round = 0});
        for (const Vec3& axis : {kRight, kUp, kForward}) {
            if (!layout.IsSolid(cell + axis * kCellSize)) continue;
            const Tile joint{cell + axis * kCellSize / 2.0f, axis};
            const Piece between{.at = joint.center, .angles = ToEuler(joint.Rotation()), .round = 0};
            filling.Box({kCellSize - 2 * kSunk, 2 * kSunk, kCellSize - 2 * kSunk}, kWhite, between);
            floors.Add(Shapes::Grid(Vec2(kCellSize)), kWhite, between);
        }
    }
    block.AddChild("Filling").Add<MeshView>(filling.Build(), layout.color.Darker(0.25f));
    block.AddChild("Floors").SetLayer(kGroundLayer).Add<MeshCollider>(floors.Build());
}

void AddApple(Object& block, const Tile& tile) {
    Object& apple = AddOn(block, tile, "Item");
    apple.Add<Apple>();
    apple.Add<SphereCollider>(0.45f).SetCenter({0, 0.5f, 0}).SetTrigger();
    // It leans, so that from above it shows its side and its stalk.
    Art::Place(apple, MeshOf<AppleModel>(), {0, 0.5f, 0}, 0, 1, {.glow = 0.25f, .gloss = 0.9f})
        .SetLocalAngles({30, 0, 0})
        .Add<Art::Idle>(
            Art::IdleMotion{.rock = {0, 0, 12}, .swell = 0.06f, .seconds = 1.4f, .phase = Dot(tile.center, kOne) / 7});
}

void AddTrap(Object& block, const Tile& tile) {
    Object& trap = AddOn(block, tile, "Trap");
    trap.Add<SphereCollider>(0.25f).SetCenter({0, 0.5f, 0}).SetTrigger();
    Art::Place(trap, MeshOf<SawMount>());
    Art::Place(trap, MeshOf<SawBlade>(), {0, 0.26f, 0}, 0, 1, {.gloss = 0.1f})
        .Add<Art::Idle>(Art::IdleMotion{.spin = {0, -260, 0}});
}

}  // namespace

void BuildBlock(Object& block, const Layout& layout) {
    AddCore(block, layout);
    for (const Tile& tile : layout.tiles) AddTile(block, tile, layout);
    for (const Tile& tile : layout.apples) AddApple(block, tile);
    for (const Tile& tile : layout.traps) AddTrap(block, tile);
}

}  // namespace SnakeGame
