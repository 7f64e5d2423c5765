/*
 * Makes the chisels from rows of a JSON table. Each row becomes a Design, from which come both a
 * solid mesh for the scene and a flat picture for the button, so the two agree in blade and handle
 * colour. AddChisels puts the mesh on a template object, from which Workshop spawns a copy for
 * each cut.
 */
#include "samples/turning/scene/Chisels.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Sounds.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/BitmapPainter.h"
#include "engine/shapes/Model.h"
#include "engine/storage/Assets.h"

namespace TurningSample {
namespace {

/// A row of the table. The blade's tip is at the origin, and it reaches down to the handle at y = -1.
struct Design {
    std::string name;
    Color handle;
    Outline blade;
};

Design ReadDesign(const Json& row) {
    Design design{row["name"].Text(), row["handle"].Color()};
    for (const Json& corner : row["blade"].Items()) design.blade.push_back(corner.Vec2());
    // Fewer corners enclose no area to extrude or fill.
    if (Count(design.blade) < 3) row.Reject("a blade needs at least three corners");
    return design;
}

/// It points along z.
MeshPtr ChiselMesh(const Design& design) {
    // Built upright with the tip at y = 0. The gold collar at -1.05 hides the joint between the
    // blade's end at -1 and the handle's top at -1.14.
    const Model upright = Model()
                              .Extrude(design.blade, 0.07f, Art::kStone.Lighter(0.4f))
                              .Cylinder(0.17f, 0.2f, Art::kGold, {.at = {0, -1.05f, 0}})
                              .Lathe({{0, -2.3f},
                                      {0.15f, -2.26f},
                                      {0.23f, -2.05f},
                                      {0.2f, -1.6f},
                                      {0.14f, -1.35f},
                                      {0.2f, -1.15f},
                                      {0, -1.14f}},
                                     design.handle);
    // Turns y into z: the tip stays at the origin, where Cut needs it to place the chisel by its
    // tip, and the handle goes to negative z.
    return Model().Add(upright, {.angles = {90, 0, 0}}).Build();
}

TexturePtr ButtonPicture(const Design& design) {
    Outline blade = design.blade;
    // The tip (0, 0) lands on (64, 124) and the blade's end at y = -1 on 64. Corners up to 0.66 to
    // either side stay inside the 128 pixels.
    for (Vec2& corner : blade) corner = corner * Vec2(96, 60) + Vec2(64, 124);
    // Later shapes cover earlier ones, so the gold band goes last, over the joint of blade and
    // handle.
    return Tarvo::BitmapPainter(128, 128)
        .Polygon(blade, Art::kSteel)
        .Rectangle({64, 30}, {40, 56}, design.handle, 16)
        .Rectangle({64, 59}, {34, 14}, Art::kGold, 4)
        .Build();
}

}  // namespace

std::vector<ChiselInfo> AddChisels() {
    std::vector<ChiselInfo> chisels;
    for (const Design& design : Assets::LoadList("turning/ChiselInfo.json", ReadDesign)) {
        Object& prefab = Scene::AddTemplate(design.name);
        prefab.Add<MeshView>(ChiselMesh(design), Material{.gloss = 0.8f});
        prefab.Add<Art::SoundOnEnable>(Art::Sounds::Slice());
        chisels.push_back({design.name, ButtonPicture(design), prefab});
    }
    return chisels;
}

}  // namespace TurningSample
