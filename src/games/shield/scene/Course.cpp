/*
 * Turns a layout of tiles into scenery and collision. BuildCourse first lays what spans many
 * cells, the moat, the floor colliders and the finish with its castle, then goes cell by cell,
 * paving what is not water and adding what the tile calls for. The flagstones are only drawn; the
 * surface to walk on comes from invisible boxes. The code leans on row 0 being the far one, by the
 * gate.
 */
#include "games/shield/scene/Course.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "engine/physics/Physics.h"
#include "games/shield/ArchersTroop.h"
#include "games/shield/scene/Layers.h"
#include "games/shield/scene/Models.h"

namespace ShieldGame {
namespace {

constexpr float kTile = Layout::kTileSize;
constexpr float kWaterLevel = -0.8f;
constexpr float kMoatHalfWidth = 7.6f;
constexpr float kLandscapeSize = 140;
constexpr float kFinishWidth = 3 * kTile;

// One bank, then its mirror image. The sand starts 7.6 from the middle with its top at -0.55; the
// grass starts 0.6 farther out with its top at -0.3, which leaves a strip of beach above the water
// at -0.8.
Model Landscape() {
    constexpr float kBank = 30, kMiddle = kMoatHalfWidth + kBank / 2;
    return Model()
        .Box({kBank, 1, kLandscapeSize}, Art::kSand, {.at = {kMiddle, -1.05f, 0}, .round = 0.3f})
        .Box({kBank, 1, kLandscapeSize}, Art::kGrass, {.at = {kMiddle + 0.6f, -0.8f, 0}, .round = 0.25f})
        .Mirror()
        .Add(Shapes::Grid({2 * kMiddle, kLandscapeSize}), Art::kWater, {.at = {0, kWaterLevel, 0}});
}

Model FinishMat() {
    return Art::FinishLine(kFinishWidth);
}

Model Rug() {
    return Model()
        .Add(Shapes::Ring(2.5f, 3.5f, 40), Art::kCoral.Lighter(0.5f), {.at = {0, 0.015f, 0}})
        .Add(Shapes::Ring(2.25f, 2.35f, 40), Art::kCoral.Lighter(0.5f), {.at = {0, 0.015f, 0}});
}

void AddZone(Object& parent, Vec3 center, Vec3 size) {
    Object& zone = parent.AddChild("DeadZone", center).SetLayer(Layer::kZone);
    zone.Add<BoxCollider>(size).SetTrigger();
    zone.Add<DeadZone>();
}

void AddMoat(Object& level, const Layout& layout) {
    Art::Place(level, MeshOf<Landscape>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    // Centred 2 below the water and 4 high, so its top is the surface: whatever sinks below -0.8
    // is in the zone.
    AddZone(level, {0, kWaterLevel - 2, 0}, {kLandscapeSize, 4, kLandscapeSize});

    const float near = layout.PlaceOf(Tile::Start).z - 10, far = layout.PlaceOf(Tile::Finish).z + 2;
    // True if a point one unit to the left, right, front or back lies over a cell that is not
    // water, which keeps plants out from under the causeway's edge.
    const auto isNearCourse = [&layout](Vec3 at) {
        return std::ranges::any_of(std::array{kLeft, kRight, kForward, kBack},
                                   [&](Vec3 side) { return layout.At(layout.CellAt(at + side)) != Tile::Water; });
    };
    Art::Scatter(level, {MeshOf<LilyPads>(), MeshOf<Ripples>(), MeshOf<Ripples>(), MeshOf<Reeds>()},
                 {.count = 70,
                  .area = {{0.6f - kMoatHalfWidth, kWaterLevel + 0.02f, near},
                           {kMoatHalfWidth - 0.6f, kWaterLevel + 0.02f, far}},
                  .spacing = 1.8f,
                  .turn = 10,
                  .keepClear = isNearCourse});
    // The area spans the moat as well, but keepClear drops spots within 9.1 of the middle, leaving
    // a band from 9.1 to 14 on each bank.
    Art::Scatter(level,
                 {MeshOf<Art::Tree>(), MeshOf<Art::BlossomTree>(), MeshOf<Art::Pine>(), MeshOf<Art::Bush>(),
                  MeshOf<Art::Flowers>(), MeshOf<Tent>()},
                 {.count = 70,
                  .area = {{-14, -0.3f, near}, {14, -0.3f, far - 2}},
                  .spacing = 2.6f,
                  .turn = 30,
                  .keepClear = [](Vec3 at) { return std::abs(at.x) < kMoatHalfWidth + 1.5f; }});
}

/// One box for each unbroken run of a row.
void AddFloorColliders(Object& level, const Layout& layout) {
    for (const Cell& first : layout.Cells()) {
        // A run starts at a cell whose left neighbour is water. The walk to the right stops only
        // at water, so At must give Water past the end of the row.
        if (layout.At(first) == Tile::Water || layout.At(first - Cell(1, 0)) != Tile::Water) continue;
        Cell last = first;
        while (layout.At(last + Cell(1, 0)) != Tile::Water) ++last.x;
        const Vec3 from = layout.PlaceOf(first), to = layout.PlaceOf(last);
        // Half of kDown sinks the centre by 0.5, so the top of the box, which is 1 high, is level
        // with the places. In a run of three cells the first and last places are two tiles apart,
        // and the extra kTile makes the width three.
        level.AddChild("Floor", (from + to + kDown) / 2.0f).Add<BoxCollider>(Vec3{to.x - from.x + kTile, 1, kTile});
    }
}

void Pave(Object& level, const Layout& layout, Cell cell) {
    const Color color = (cell.x + cell.y) % 2 == 0 ? Color::Hex(0xFFF4E0) : Color::Hex(0xF6E3C6);
    const Vec3 place = layout.PlaceOf(cell);
    Art::Place(level, MeshOf<Flagstone>(), place, 0, 1, {.color = color, .gloss = 0, .castsShadow = false});
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // A battlement goes on each side that borders water. Past row 0 there is none, since the
        // gatehouse stands on that edge.
        const Cell beyond = layout.CellAt(place + Euler(0, yaw, 0) * kForward * kTile);
        if (beyond.y >= 0 && layout.At(beyond) == Tile::Water) Art::Place(level, MeshOf<Battlement>(), place, yaw);
    }
}

void AddFinish(Object& level, const Layout& layout) {
    const Vec3 place = layout.PlaceOf(Tile::Finish);
    Object& finish = Art::Place(level, MeshOf<FinishMat>(), place).SetLayer(Layer::kZone);
    finish.name = finish.tag = "Finish";
    finish.Add<BoxCollider>(Vec3{kFinishWidth, 3, 1}, Vec3{0, 1.5f, 0.8f});

    const Vec3 gate = WithZ(place, layout.PlaceOf(Cell(0, 0)).z + kTile / 2);
    Art::Place(level, MeshOf<Gatehouse>(), gate, 0, 1, {.glow = 0.35f});
    Art::Place(level, MeshOf<Bailey>(), gate, 0, 1, {.gloss = 0});
}

void Furnish(Object& level, Tile tile, Vec3 place, const Garrison& garrison) {
    switch (tile) {
        case Tile::Hedge: Art::Place(level, MeshOf<Hedge>(), place).Add<BoxCollider>(Vec3{kTile, 1.5f, kTile}); break;
        case Tile::Spikes:
            Art::Place(level, MeshOf<SpikeTrap>(), place, 0, 1, {.gloss = 0.7f});
            // Smaller than it looks, so that brushing the edge is forgiven.
            AddZone(level, place, {0.7f, 1.6f, 0.7f});
            break;
        case Tile::Coin: garrison.coin.SpawnAt(place, kNoRotation, level); break;
        case Tile::Archer: garrison.archer.SpawnAt(place, LookRotation(kBack), level); break;
        case Tile::Barrel: garrison.barrel.SpawnAt(place, kNoRotation, level); break;
        case Tile::Troop:
            Art::Place(level, MeshOf<Rug>(), place, 0, 1, {.gloss = 0, .castsShadow = false});
            level.AddChild("Troop", place).Add<ArchersTroop>();
            break;
        default: break;
    }
}

}  // namespace

void BuildCourse(Object& level, const Layout& layout, const Garrison& garrison) {
    AddMoat(level, layout);
    AddFloorColliders(level, layout);
    AddFinish(level, layout);
    for (const Cell& cell : layout.Cells()) {
        if (layout.At(cell) == Tile::Water) continue;
        Pave(level, layout, cell);
        Furnish(level, layout.At(cell), layout.PlaceOf(cell), garrison);
    }
}

}  // namespace ShieldGame
