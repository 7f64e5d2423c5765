/*
 * Turns the course file into Layout values and answers questions about their cells. LoadLayouts
 * hands each entry to ReadLayout, which collects the rows and then tests the size, the start and
 * finish, and the room round each troop. PlaceOf and CellAt convert between cells and the world,
 * and must agree on the origin and on the direction of the rows.
 */
#include "games/shield/scene/Layouts.h"

#include <fmt/format.h>

#include "engine/storage/Assets.h"

namespace ShieldGame {
namespace {

constexpr std::string_view kTileLetters = "~.#^oATBSF";
/// The moat is dug for courses up to this size.
constexpr int kMostColumns = 9, kMostRows = 36;

bool HasRoomForTroop(const Layout& layout, Cell center) {
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            // Only the four corners give a product of 4 or -4, so 21 of the 25 cells must be open.
            const bool isCorner = std::abs(x * y) == 4;
            if (!isCorner && !layout.IsOpen(center + Cell(x, y))) return false;
        }
    }
    return true;
}

}  // namespace

Tile Layout::At(Cell cell) const {
    // Outside counts as water, so callers may probe past the edge, as HasRoomForTroop does.
    const bool inside = cell.x >= 0 && cell.x < Width() && cell.y >= 0 && cell.y < Depth();
    return inside ? static_cast<Tile>(rows[cell.y][cell.x]) : Tile::Water;
}

bool Layout::IsOpen(Cell cell) const {
    const Tile tile = At(cell);
    return tile != Tile::Water && tile != Tile::Hedge && tile != Tile::Spikes;
}

Vec3 Layout::PlaceOf(Cell cell) const {
    // With 9 columns, column 0 lies at (1 - 9) * 0.75 = -6 and column 8 at 6; row 0 has the
    // largest z.
    return Vec3(2 * cell.x + 1 - Width(), 0, Depth() - 1 - 2 * cell.y) * (kTileSize / 2);
}

Cell Layout::CellAt(Vec3 place) const {
    const Vec3 tiles = (place - PlaceOf(Cell(0, 0))) / kTileSize;
    // The z sign flips because rows count towards -z. The result can lie outside the grid.
    return {RoundToInt(tiles.x), RoundToInt(-tiles.z)};
}

std::vector<Cell> Layout::Cells() const {
    std::vector<Cell> cells;
    for (int row = 0; row < Depth(); ++row) {
        for (int column = 0; column < Width(); ++column) cells.emplace_back(column, row);
    }
    return cells;
}

std::vector<Cell> Layout::CellsOf(Tile tile) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return At(cell) != tile; });
    return cells;
}

Layout ReadLayout(const Json& json) {
    Layout layout{json["name"].Text()};
    for (const Json& row : json["rows"].Items()) {
        const std::string& letters = layout.rows.emplace_back(row.Text());
        if (letters.find_first_not_of(kTileLetters) != std::string::npos) {
            row.Reject(fmt::format("a row holds only {}", kTileLetters));
        }
        if (Count(letters) != layout.Width()) row.Reject("all rows must be equally long");
    }
    // The empty test must come first, as Width reads the first row.
    if (layout.rows.empty() || layout.Width() > kMostColumns || layout.Depth() > kMostRows) {
        json.Reject(fmt::format("a layout has 1 to {} rows of up to {} letters", kMostRows, kMostColumns));
    }
    if (layout.CellsOf(Tile::Start).size() != 1 || layout.CellsOf(Tile::Finish).size() != 1) {
        json.Reject("a layout needs one S and one F");
    }
    for (const Cell& troop : layout.CellsOf(Tile::Troop)) {
        if (!HasRoomForTroop(layout, troop)) json["rows"][troop.y].Reject("a troop needs two tiles of floor all round");
    }
    return layout;
}

std::vector<Layout> LoadLayouts() {
    const Json file = Assets::LoadJson("shield/layouts.json");
    std::vector<Layout> layouts;
    for (const Json& layout : file.Items()) layouts.push_back(ReadLayout(layout));
    if (layouts.empty()) file.Reject("there must be at least one layout");
    return layouts;
}

}  // namespace ShieldGame
