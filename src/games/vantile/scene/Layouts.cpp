/*
 * Reads block layouts from JSON into plans that the scene can spawn. Cubes are read first, then
 * chains, which name their cubes by grid cell, and only then is everything shifted to put the
 * middle at the origin.
 */
#include "games/vantile/scene/Layouts.h"

#include "engine/storage/Assets.h"

namespace VantileGame {
namespace {

constexpr std::string_view kArrowLetters = "LRDUBF";
constexpr char kGap = '.';

/// Layers go up, a layer's rows go away from the player, and a row's letters go to the right.
std::vector<CubePlan> ReadCubes(const Json& layers) {
    std::vector<CubePlan> cubes;
    for (int y = 0; y < layers.Size(); ++y) {
        for (int z = 0; z < layers[y].Size(); ++z) {
            const std::string& row = layers[y][z].Text();
            for (int x = 0; x < Count(row); ++x) {
                if (row[x] == kGap) continue;
                // The position in the string is also the index into kArrows: U gives 3, which is
                // kUp.
                const std::size_t arrow = kArrowLetters.find(row[x]);
                if (arrow == std::string_view::npos) layers[y][z].Reject("a row holds only L, R, D, U, B, F and dots");
                cubes.push_back({Vec3(x, y, z), static_cast<int>(arrow)});
            }
        }
    }
    if (cubes.empty()) layers.Reject("a layout needs at least one cube");
    return cubes;
}

CubePlan& CubeAt(std::vector<CubePlan>& cubes, const Json& cell) {
    const auto cube = std::ranges::find(cubes, cell.Vec3(), &CubePlan::position);
    if (cube == cubes.end()) cell.Reject("there is no cube there");
    return *cube;
}

void ReadChain(std::vector<CubePlan>& cubes, const Json& chain) {
    CubePlan& held = CubeAt(cubes, chain[0]);
    const CubePlan& key = CubeAt(cubes, chain[1]);
    const Vec3 toKey = key.position - held.position;
    // If the first cube is at (0, 0, 0) and the second at (1, 0, 0), the second must point right
    // and the first must not point left or right, since a cube's sides lie across its arrow.
    if (kArrows[key.arrow] != toKey || Dot(kArrows[held.arrow], toKey) != 0) {
        chain.Reject("the second cube must be at a side of the first and point away from it");
    }
    held.chains.push_back(toKey);
}

}  // namespace

float Layout::Radius() const {
    float radius = 0;
    // Takes the corner farthest from the middle: a 3 by 3 by 3 block gives the length of (1.5,
    // 1.5, 1.5), about 2.6.
    for (const CubePlan& cube : cubes) radius = std::max(radius, Length(glm::abs(cube.position) + Vec3(0.5f)));
    return radius;
}

Layout ReadLayout(const Json& json) {
    Layout layout{json["name"].Text(), ReadCubes(json["layers"])};
    for (const Json& chain : json["chains"].Items()) ReadChain(layout.cubes, chain);

    Bounds bounds;
    for (const CubePlan& cube : layout.cubes) bounds.Include(cube.position);
    // Cells 0 to 3 along an axis become -1.5 to 1.5.
    for (CubePlan& cube : layout.cubes) cube.position -= bounds.Center();
    return layout;
}

std::vector<Layout> LoadLayouts() {
    return Assets::LoadList("vantile/layouts.json", ReadLayout);
}

}  // namespace VantileGame
