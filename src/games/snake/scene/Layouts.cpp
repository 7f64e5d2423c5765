/*
 * Turns the JSON of the blocks into Layouts. Cells are read and centred, their open faces are
 * covered with tiles, and the start, apples and traps are then looked up among those tiles, so
 * each step needs the result of the one before. A value that breaks a rule is rejected on the
 * spot, with the reason.
 */
#include "games/snake/scene/Layouts.h"

#include "engine/storage/Assets.h"

namespace SnakeGame {
namespace {

/// In the order of kNormals.
constexpr std::array<std::string_view, 6> kSideNames{"top", "bottom", "left", "right", "front", "back"};

/// Layers go up, a layer's rows go away from the player, and a row's marks go to the right.
std::vector<Vec3> ReadCells(const Json& layers) {
    std::vector<Vec3> cells;
    Bounds bounds;
    for (int y = 0; y < layers.Size(); ++y) {
        for (int z = 0; z < layers[y].Size(); ++z) {
            const std::string& row = layers[y][z].Text();
            if (row.find_first_not_of("#.") != std::string::npos) layers[y][z].Reject("a row holds only # and dots");
            for (int x = 0; x < Count(row); ++x) {
                if (row[x] == '#') bounds.Include(cells.emplace_back(Vec3(x, y, z) * kCellSize));
            }
        }
    }
    if (cells.empty()) layers.Reject("a block needs at least one cell");
    // The bounds hold the cells' centres. Two cells side by side are read at x = 0 and 2, so their
    // middle is 1 and they end up at -1 and 1.
    for (Vec3& cell : cells) cell -= bounds.Center();
    return cells;
}

std::vector<Tile> CoverWithTiles(const Layout& layout) {
    std::vector<Tile> tiles;
    for (const Vec3& cell : layout.cells) {
        for (const Vec3& normal : kNormals) {
            // A face shared by two cells is hidden inside the block and gets no tiles.
            if (layout.IsSolid(cell + normal * kCellSize)) continue;
            const Tile face{cell + normal * kCellSize / 2.0f, normal};
            for (const Vec3& quarter : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
                // Rounding removes the rotation's float error, so that ReadTile can compare
                // centres exactly. For a cell at the origin, the top face has its middle at (0, 1,
                // 0) and its tiles at x and z of plus or minus 0.5.
                tiles.push_back({face.center + glm::round(face.Rotation() * quarter) / 2.0f, normal});
            }
        }
    }
    return tiles;
}

/// The tile that is seen from one side at a place given by the other two of x, y and z.
Tile ReadTile(const Layout& layout, Vec3 normal, const Json& json) {
    const Vec2 at = json.Vec2();
    // The axis of the normal is left at zero, as in the projected centres below: on top, [0.5,
    // -0.5] becomes (0.5, 0, -0.5).
    const Vec3 line = normal.x != 0 ? Vec3(0, at) : normal.y != 0 ? Vec3(at.x, 0, at.y) : Vec3(at, 0);
    const Tile* outermost = nullptr;
    for (const Tile& tile : layout.tiles) {
        if (tile.normal != normal || ProjectOnPlane(tile.center, normal) != line) continue;
        // On a stepped block several tiles can share the place. With tops at y = 1 and y = 3, the
        // one at 3 wins; for the bottom, the lowest does.
        if (!outermost || Dot(tile.center - outermost->center, normal) > 0) outermost = &tile;
    }
    // Reject must not return, since the next line follows the pointer.
    if (!outermost) json.Reject("no tile has its middle there");
    return *outermost;
}

std::vector<Tile> ReadPlaces(const Layout& layout, const Json& sides, std::vector<Tile>& taken) {
    std::vector<Tile> places;
    for (int side = 0; side < Count(kNormals); ++side) {
        if (!sides.Has(kSideNames[side])) continue;
        for (const Json& place : sides[kSideNames[side]].Items()) {
            const Tile& tile = places.emplace_back(ReadTile(layout, kNormals[side], place));
            // The list is shared by the start, the apples and the traps, so no two of them can
            // claim one tile.
            if (std::ranges::find(taken, tile) != taken.end()) place.Reject("that tile is taken");
            taken.push_back(tile);
        }
    }
    return places;
}

}  // namespace

bool Layout::IsSolid(Vec3 point) const {
    // The comparison is strict, so a point midway between cells at x = -1 and x = 1 is 1 away from
    // both and counts as empty.
    return std::ranges::any_of(
        cells, [&](Vec3 cell) { return glm::all(glm::lessThan(glm::abs(point - cell), Vec3(kCellSize / 2))); });
}

Layout ReadLayout(const Json& json) {
    Layout layout{.name = json["name"].Text(), .color = json["color"].Color(), .cells = ReadCells(json["layers"])};
    layout.tiles = CoverWithTiles(layout);
    layout.start = ReadTile(layout, kUp, json["start"]);
    std::vector<Tile> taken{layout.start};
    layout.apples = ReadPlaces(layout, json["apples"], taken);
    layout.traps = ReadPlaces(layout, json["traps"], taken);
    if (layout.apples.empty()) json["apples"].Reject("without an apple the level cannot be won");
    return layout;
}

std::vector<Layout> LoadLayouts() {
    const Json file = Assets::LoadJson("snake/layouts.json");
    std::vector<Layout> layouts;
    for (const Json& layout : file.Items()) layouts.push_back(ReadLayout(layout));
    if (layouts.empty()) file.Reject("there must be at least one layout");
    return layouts;
}

}  // namespace SnakeGame
