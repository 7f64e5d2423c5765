/*
 * Ties each MatchType to a name and a model through one table indexed by the enum value. Layout
 * files are read by searching the names, and the table scene fetches meshes by kind. Those meshes
 * are built on the first request and then kept in a static array.
 */
#include "games/match/scene/Kinds.h"

#include "art/props/Pickups.h"
#include "games/match/scene/Toys.h"

namespace MatchGame {
namespace {

struct Kind {
    std::string_view name;
    // A plain function pointer keeps the table constexpr; no model is built until it is called.
    Model (*make)();
};

using namespace Toys;

/// In the order of MatchType.
constexpr Kind kKinds[] = {
    {"cube", Cube},
    {"triangle", Triangle},
    {"circle", Circle},
    {"alarm", Alarm},
    {"ammo", Ammo},
    {"bombs", Bomb},
    {"cd", Disc},
    {"hat", Hat},
    {"pants", Pants},
    {"shirt", Shirt},
    {"shoe", Sneaker},
    {"shoe2", Boot},
    {"feather", Feather},
    {"grain", Grain},
    {"burger", Burger},
    {"cheese", Cheese},
    {"drumstick", Drumstick},
    {"donut", Donut},
    {"egg", Egg},
    {"sausage", Sausage},
    {"gear", Gear},
    {"hockey", Hockey},
    {"music", Music},
    {"plane", Airplane},
    {"shuttlecock", Shuttlecock},
    {"star", Art::Star},
    {"banana", Banana},
    {"baseball", Baseball},
    {"hearts", Art::Heart},
    {"trophy", Trophy},
    {"lightning", Lightning},
    {"rainbow", Rainbow},
    {"women", Doll},
};
// This catches a missing or extra row but not two swapped ones, and it needs women to stay the
// last enumerator.
static_assert(Count(kKinds) == static_cast<int>(MatchType::women) + 1);

/// The triangles that face the player, pressed flat.
MeshPtr Silhouette(const MeshData& toy) {
    MeshData flat;
    for (const Vertex& vertex : toy.vertices) flat.vertices.push_back({WithZ(vertex.position, 0), kBack});
    for (std::size_t i = 0; i < toy.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return Vec2(toy.vertices[toy.indices[i + n]].position); };
        // Corners that run clockwise in x and y give a negative cross product and face -z: (0,0),
        // (0,1), (1,0) gives -1 and is kept. Triangles seen edge-on give 0 and are dropped.
        if (Cross(corner(1) - corner(0), corner(2) - corner(0)) >= 0) continue;
        flat.indices.insert(flat.indices.end(), {toy.indices[i], toy.indices[i + 1], toy.indices[i + 2]});
    }
    return MakeMesh(std::move(flat));
}

}  // namespace

const KindLook& LookOf(MatchType kind) {
    static std::array<KindLook, std::size(kKinds)> looks;
    const auto index = static_cast<std::size_t>(kind);
    // An empty toy marks a slot not yet filled; both meshes are stored together, so one test
    // covers them.
    if (!looks[index].toy) {
        const Model toy = kKinds[index].make();
        looks[index] = {toy.Build(), Silhouette(toy.Data())};
    }
    return looks[index];
}

std::string_view NameOf(MatchType kind) {
    return kKinds[static_cast<int>(kind)].name;
}

std::optional<MatchType> KindNamed(std::string_view name) {
    const Kind* kind = std::ranges::find(kKinds, name, &Kind::name);
    if (kind == std::end(kKinds)) return std::nullopt;
    // The distance from the table's start is the enum value: "triangle" is in row 1 and so becomes
    // MatchType 1.
    return static_cast<MatchType>(kind - kKinds);
}

}  // namespace MatchGame
