/*
 * Builds the templates for the run: items, bombs, the blast and the loose blocks. An item carries
 * one inactive model per design in the JSON; VoxelObject wakes one of them, whose ItemModel then
 * sets how the item bursts and gives the burst its sounds and sparkle. Blast and block are stocked
 * in a pool, so their effects start on being enabled rather than on being created.
 */
#include "games/digger/scene/Finds.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/render/CameraRig.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/Model.h"
#include "engine/storage/Assets.h"
#include "engine/tweens/Tween.h"
#include "games/digger/VoxelObject.h"
#include "games/digger/scene/Ground.h"
#include "games/digger/scene/Train.h"

namespace DiggerGame {
namespace {

using namespace Art;

/// Finds are shown in front of the cut face, so that they can be seen coming.
constexpr float kShownZ = kFaceZ - 0.5f;
constexpr int kItemThickness = 2;
constexpr float kBombRadius = 0.95f;

Model Halo() {
    return Model().Add(Shapes::Polygon(Outlines::Star(2.2f, 1.7f, 12)), kWhite);
}

/// On each of an item's models. Only the one that the item picks wakes up and says how it bursts.
class ItemModel final : public Component {
public:
    explicit ItemModel(Json design) : design_(std::move(design)) {}

    void OnCreate() override {
        const std::string& burst = design_["burst"].Text();
        if (burst != "explode" && burst != "linear") design_["burst"].Reject(R"(expected "explode" or "linear")");
        item_ = Owner().GetAbove<VoxelObject>();
        item_->crashType = burst == "linear" ? VoxelObject::CrashType::Linear : VoxelObject::CrashType::Explode;
        // The halo goes on the item, not on the model, whose children all count as voxels. At z =
        // -0.65 it lies between the cut face at -0.6 and the model at -1.1.
        halo_ = Place(item_->Owner(), MeshOf<Halo>(), kForward * (kFaceZ - 0.05f), 0, 1,
                      {.color = kWhite.WithAlpha(0.55f), .glow = 1});
        halo_->Add<Idle>(IdleMotion{.swell = 0.06f, .spin = {0, 0, 25}});
    }

    void OnLateFrame() override {
        if (!item_->isCrash) return;
        Audio::Play(Sounds::Crumble());
        Audio::Play(Sounds::Chime());
        PlayOnceAt(AddTwinkle(item_->Owner()).SetScale(2.5f), Owner().Position());
        halo_->SetActive(false);
        // `isCrash` stays set for the whole of `dura`; without this the sounds would start again
        // every frame.
        SetEnabled(false);
    }

private:
    Json design_;
    Ref<VoxelObject> item_;
    Ref<Object> halo_;
};

void AddVoxels(Object& model, const Json& design) {
    const std::vector<Json> rows = design["rows"].Items();
    for (int y = 0; y < Count(rows); ++y) {
        const std::string& row = rows[y].Text();
        for (int x = 0; x < Count(row); ++x) {
            if (row[x] == '.') continue;
            const Material look{.color = design["colors"][row.substr(x, 1)].Color(), .glow = 0.6f};
            // Centres each row on its own width and puts the first row on top: five columns run
            // from -2 to 2, four rows from 1.5 down to -1.5.
            const Vec2 at = Vec2(2 * x + 1 - Count(row), Count(rows) - 1 - 2 * y) / 2.0f;
            for (int z = 0; z < kItemThickness; ++z) Place(model, BlockMesh(), Vec3(at, z) * kBlockSize, 0, 1, look);
        }
    }
}

// The face is on the -z side, where the cameras stand; `mirror` gives the second eye and brow.
Model Bomb() {
    return Model()
        .Ball(kBombRadius, {kInk, kInk.Lighter(0.2f)}, {.sides = Shapes::kHigh})
        .Cylinder(0.3f, 0.35f, kSteel, {.at = {0, 1, 0}})
        .Tube(Shapes::Curve({{0, 1.1f, 0}, {0.1f, 1.45f, 0}, {0.45f, 1.6f, 0}}), {0.07f}, kCream)
        .Ball(0.22f, kWhite, {.at = {0.32f, 0.05f, -0.78f}, .mirror = true})
        .Ball(0.11f, kInk, {.at = {0.29f, 0.03f, -0.95f}, .mirror = true})
        .Rod({0.1f, 0.2f, -0.97f}, {0.55f, 0.42f, -0.74f}, 0.08f, kRed, {.mirror = true})
        .Torus(1.25f, 0.11f, kRed, {.angles = {90, 0, 0}});
}

Model Balloon() {
    return Model()
        .Rod({0, 1, 0}, {-0.3f, 2.2f, 0}, 0.03f, kCream)
        .Ball(0.7f, {kRed, kCoral}, {.at = {-0.35f, 2.9f, 0}, .scale = {1, 1.15f, 1}});
}

/// Only a bomb above the ground needs its balloon.
class OnlyInTheAir final : public Component {
public:
    // The balloon is hung at the bomb's own height, so its y tells whether the bomb is above the
    // surface at 0.
    void OnStart() override { Owner().SetActive(Owner().Position().y > 0); }
};

class CameraJolt final : public Component {
public:
    void OnEnable() override {
        if (const Ref<CameraRig> rig = CameraRig::Live()) Tween::ShakePosition(rig->Owner(), Vec3(0.6f), 0.4f);
    }
};

/// Gives a block the colour of the layer that it was dug from.
class SoilTint final : public Component {
public:
    // Runs at each enabling, because a pooled block may come back at another depth. The number of
    // blocks seeds the shade, which varies the darkening between 0 and 0.3 as the haul grows.
    void OnEnable() override {
        const Digger& digger = Digger::Instance();
        const float shade = Generator(digger.blocks.size()).Float(0, 0.3f);
        Owner().Get<MeshView>()->material.color = SoilColor(digger.Owner().Position().y).Darker(shade);
    }
};

}  // namespace

Object& AddItemTemplate() {
    Object& item = Scene::AddTemplate("Item");
    item.tag = "Item";
    item.Add<SphereCollider>(1.6f).SetTrigger();
    auto& voxels = item.Add<VoxelObject>();
    // Keeps OnStart from hiding the voxels. Build also asks for a `trueModel`, so an item is never
    // built.
    voxels.show = true;
    voxels.sortType = VoxelObject::SortType::zxy;
    voxels.dura = 0.6f;
    // In the 0.6 s of a burst, an exploding voxel flies 6 x 0.6 = 3.6 outward and falls 3 x 0.6 =
    // 1.8.
    voxels.speed = 6;
    voxels.gravity = 3;
    voxels.distance = 5;
    voxels.dist1 = 0.03f;
    voxels.dura3 = 0.003f;

    for (const Json& design : Assets::LoadJson("digger/items.json").Items()) {
        Object& model = item.AddChild(design["name"].Text(), kForward * kShownZ);
        // Before ItemModel is added, so that it doesn't wake until VoxelObject picks its model.
        model.SetActive(false);
        AddVoxels(model, design);
        model.Add<ItemModel>(design);
        model.Add<Idle>(IdleMotion{.drift = {0, 0.12f, 0}, .rock = {0, 0, 6}});
    }
    return item;
}

Object& AddBombTemplate() {
    Object& bomb = Scene::AddTemplate("Bomb");
    bomb.tag = "Trap";
    // On the root, at z = 0 where the train runs, though the bomb is drawn at z = -1.1.
    bomb.Add<SphereCollider>(kBombRadius).SetTrigger();
    Object& look = Place(bomb, MeshOf<Bomb>(), kForward * kShownZ, 0, 1, {.glow = 0.25f, .gloss = 0.8f});
    look.Add<Idle>(IdleMotion{.rock = {0, 0, 8}, .swell = 0.06f, .seconds = 0.8f});
    Place(look, MeshOf<Star>(), {0.5f, 1.65f, 0}, 0, 0.6f, {.glow = 1}).Add<Idle>(IdleMotion{.spin = {0, 0, 500}});
    // Placed on the root rather than on the body, so the balloon neither rocks nor swells with the
    // bomb.
    Place(bomb, MeshOf<Balloon>(), kForward * kShownZ, 0, 1, {.glow = 0.3f, .gloss = 0.8f}).Add<OnlyInTheAir>();
    return bomb;
}

Object& AddBlastTemplate() {
    Object& blast = Scene::AddTemplate("Blast");
    Particles& explosion = AddExplosion(blast).SetScale(2);
    explosion.Owner().SetLocalPosition(kForward * kShownZ);
    // Each part has to start anew when the pool hands the blast out again.
    for (const Ref<Particles>& part : blast.GetAllBelow<Particles>()) part->options.playOnEnable = true;
    blast.Add<SoundOnEnable>(Sounds::Explosion());
    blast.Add<CameraJolt>();
    return blast;
}

Object& AddBlockTemplate() {
    Object& block = Scene::AddTemplate("Block");
    block.Add<MeshView>(BlockMesh(), Material{.glow = 0.3f, .castsShadow = false});
    block.Add<SoilTint>();
    return block;
}

}  // namespace DiggerGame
