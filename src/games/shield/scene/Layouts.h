#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace ShieldGame {

using namespace Tarvo;

/// By the letter that stands for it in a layout.
enum class Tile : char {
    Water = '~',
    Floor = '.',
    Hedge = '#',
    Spikes = '^',
    Coin = 'o',
    Archer = 'A',
    Troop = 'T',
    Barrel = 'B',
    Start = 'S',
    Finish = 'F',
};

/// A column, and a row counted from the far end.
using Cell = glm::ivec2;

/// A course as seen from above, centred on the origin.
struct Layout {
    static constexpr float kTileSize = 1.5f;

    std::string name;
    std::vector<std::string> rows;

    int Width() const { return Count(rows.front()); }
    int Depth() const { return Count(rows); }
    /// Water all round.
    Tile At(Cell cell) const;
    /// Safe to stand on.
    bool IsOpen(Cell cell) const;
    Vec3 PlaceOf(Cell cell) const;
    Cell CellAt(Vec3 place) const;
    std::vector<Cell> Cells() const;
    std::vector<Cell> CellsOf(Tile tile) const;
    /// Of the start or the finish.
    Vec3 PlaceOf(Tile tile) const { return PlaceOf(CellsOf(tile).front()); }
};

Layout ReadLayout(const Json& json);
std::vector<Layout> LoadLayouts();

}  // namespace ShieldGame
