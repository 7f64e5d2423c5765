/*
 * Turns a sculpture's JSON into cubes and a smooth mesh of the same shape. Read collects the
 * solids, adding a mirrored twin where one is asked for, then draws them into one mesh and samples
 * the same list on a grid. Contains and AddTo must agree on each shape, or the finished model
 * would not fit its voxels.
 */
#include "games/digger/scene/Design.h"

#include <algorithm>

#include "engine/shapes/Model.h"

namespace DiggerGame {
namespace {

/// The room on the plinth, in voxels.
constexpr int kReach = 15, kHeight = 30;

struct Solid {
    enum class Shape { Ball, Box, Cone };

    Shape shape = Shape::Ball;
    Vec3 at, size;
    float taper = 1;  ///< A cone's top as a share of its bottom.
    Color color;

    // Scales the solid to run from -1 to 1 on each axis, so the first test also bounds a cone's
    // height. At mid-height a cone of taper 0.5 allows a radius of Lerp(1, 0.5, 0.5) = 0.75.
    bool Contains(Vec3 point) const {
        const Vec3 p = (point - at) / size * 2.0f;
        if (std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) > 1) return false;
        if (shape == Shape::Cone) return Length(Vec2(p.x, p.z)) <= Lerp(1, taper, (p.y + 1) / 2);
        return shape == Shape::Box || Length(p) <= 1;
    }

    void AddTo(Model& model) const {
        switch (shape) {
            case Shape::Ball: model.Ball(0.5f, color, {.at = at, .scale = size}); break;
            case Shape::Box: model.Box(size, color, {.at = at}); break;
            case Shape::Cone: model.Cone(0.5f, taper / 2, 1, color, {.at = at, .scale = size, .round = 0.02f}); break;
        }
    }
};

Solid ReadSolid(const Json& json) {
    Solid solid{.at = json["at"].Vec3(), .size = json["size"].Vec3(), .color = json["color"].Color()};
    const std::string& shape = json["shape"].Text();
    if (shape == "box") {
        solid.shape = Solid::Shape::Box;
    } else if (shape == "cone") {
        solid.shape = Solid::Shape::Cone;
        solid.taper = json["taper"].Float();
    } else if (shape != "ball") {
        json["shape"].Reject(R"(expected "ball", "box" or "cone")");
    }
    // Contains divides by all three.
    if (std::min({solid.size.x, solid.size.y, solid.size.z}) <= 0) json["size"].Reject("must be positive");
    return solid;
}

std::vector<Design::Voxel> Voxelize(const std::vector<Solid>& solids) {
    std::vector<Design::Voxel> voxels;
    for (int y = 0; y < kHeight; ++y) {
        for (int z = -kReach; z <= kReach; ++z) {
            for (int x = -kReach; x <= kReach; ++x) {
                const Vec3 point = Vec3(x, y, z) + kUp * 0.5f;
                // Searched from the back: where solids overlap, the later one in the list gives
                // the colour.
                const auto last = std::find_if(solids.rbegin(), solids.rend(),
                                               [point](const Solid& solid) { return solid.Contains(point); });
                if (last != solids.rend()) voxels.push_back({point, last->color});
            }
        }
    }
    return voxels;
}

}  // namespace

Design Design::Read(const Json& json) {
    std::vector<Solid> solids;
    for (const Json& item : json["solids"].Items()) {
        // A copy, so that moving it leaves the listed solid alone: a mirror of (-1, 1, 1) adds a
        // twin of (4, 2, 0) at (-4, 2, 0).
        Solid solid = solids.emplace_back(ReadSolid(item));
        if (!item.Has("mirror")) continue;
        solid.at *= item["mirror"].Vec3();
        solids.push_back(solid);
    }
    Model smooth(Shapes::kHigh);
    for (const Solid& solid : solids) solid.AddTo(smooth);

    Design design{json["name"].Text(), Voxelize(solids), smooth.Build()};
    // Progress is later divided by the number of voxels.
    if (design.voxels.empty()) json.Reject("a sculpture needs at least one voxel");
    return design;
}

}  // namespace DiggerGame
