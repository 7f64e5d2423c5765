/*
 * Turns rows of characters from a JSON file into stacks of separate pieces. LoadBlueprints checks
 * and stores the structures through ReadBlueprint. BuildStructure then walks the rows from the
 * ground up, lets CellsOfPiece decide how long the next piece is, and has AddPiece create it. The
 * reader collects a colour for each character used, and the builder relies on finding it.
 */
#include "games/crusher/scene/Structures.h"

#include <algorithm>

#include "engine/fracture/Connectivity.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/Model.h"
#include "engine/storage/Assets.h"

namespace CrusherGame {
namespace {

constexpr int kColumns = 12;
constexpr float kCell = 0.56f;
constexpr float kDepth = 0.7f;
// Taken off the collider, not the mesh: a single block of 0.56 collides as 0.5, so neighbours
// start without touching.
constexpr float kJoint = 0.06f;
constexpr char kAir = '.';

Blueprint ReadBlueprint(const Json& json) {
    Blueprint blueprint{.name = json["name"].Text()};
    for (const Json& row : json["rows"].Items()) {
        if (Count(row.Text()) != kColumns) row.Reject("a row must have 12 cells");
        for (const char cell : row.Text()) {
            if (cell != kAir) blueprint.colors[cell] = json["colors"][std::string(1, cell)].Color();
        }
        blueprint.rows.push_back(row.Text());
    }
    // The first cell that is not air adds a colour, so an empty map means a structure without
    // pieces.
    if (blueprint.colors.empty()) json.Reject("a structure needs at least one piece");
    std::ranges::reverse(blueprint.rows);
    return blueprint;
}

template <int cells>
Model Brick() {
    return Model().Box({cells * kCell, kCell, kDepth}, {kWhite.Darker(0.08f), kWhite}, {.round = 0.06f});
}

/// Rises to the right.
Model Slope() {
    constexpr float kHalf = kCell / 2;
    return Model().Extrude({{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}}, kDepth, kWhite, {.round = 0.03f});
}

const MeshPtr& MeshOfPiece(char cell, int cells) {
    if (cell == '<' || cell == '>') return MeshOf<Slope>();
    return cells == 2 ? MeshOf<Brick<2>>() : MeshOf<Brick<1>>();
}

void AddPiece(Object& structure, Vec3 at, char cell, int cells, Color color) {
    Object& piece = structure.AddChild("Piece", at);
    piece.tag = "Item";
    piece.Add<Body>().SetKinematic().SetAngularDrag(1);
    piece.Add<Shard>();
    // Slopes are boxes too: in a heap nobody sees it, and hulls make a collapse dearer.
    piece.Add<BoxCollider>(Vec3{static_cast<float>(cells) * kCell, kCell, kDepth} - Vec3(kJoint)).SetFriction(0.35f);
    piece.Add<MeshView>(MeshOfPiece(cell, cells), Material{.color = color, .glow = 0.12f});
    // The mesh rises to the right, which suits '<'; half a turn about y makes it rise to the left.
    if (cell == '>') piece.SetLocalAngles({0, 180, 0});
}

/// Bricks start on alternate columns in alternate rows, as a mason lays them.
int CellsOfPiece(const std::string& row, int column, int rowIndex) {
    const char cell = row[column];
    const bool brick = cell >= 'A' && cell <= 'Z' && (column + rowIndex) % 2 == 0;
    // AAAA from column 0 gives 2 + 2 in row 0 but 1 + 2 + 1 in row 1, so the joints are staggered.
    // The check against kColumns keeps the look ahead inside the row.
    return brick && column + 1 < kColumns && row[column + 1] == cell ? 2 : 1;
}

}  // namespace

std::vector<Blueprint> LoadBlueprints() {
    return Assets::LoadList("crusher/structures.json", ReadBlueprint);
}

void BuildStructure(Object& layout, const Blueprint& blueprint) {
    Object& structure = layout.AddChild("Structure");
    structure.Add<Connectivity>().scatter = 4;
    Generator weathering;
    for (int y = 0; y < Count(blueprint.rows); ++y) {
        const std::string& row = blueprint.rows[y];
        for (int x = 0; x < kColumns; x += CellsOfPiece(row, x, y)) {
            if (row[x] == kAir) continue;
            const int cells = CellsOfPiece(row, x, y);
            // Counted in half cells to reach a piece's middle: a brick at x = 0, y = 0 gives (-10,
            // 1) * 0.28 = (-2.8, 0.28). Its left end is then at -3.36, half the width of 12 cells,
            // and its foot at 0.
            const Vec2 at = Vec2(2 * x + cells - kColumns, 2 * y + 1) * (kCell / 2);
            for (const float z : {-kDepth / 2, kDepth / 2}) {
                const Color color = blueprint.colors.at(row[x]).Darker(weathering.Float(0, 0.07f));
                AddPiece(structure, {at, z}, row[x], cells, color);
            }
        }
    }
}

}  // namespace CrusherGame
