/*
 * Builds the site where the haul goes: one inactive child per design, each a plinth with a
 * VoxelObject and a Workshop. Enabling the site moves it behind the drill and brings up whole
 * ground. Activating a sculpture lets its Workshop read the design and fill the model, after which
 * VoxelObject places the voxels; Workshop follows with popping sounds and hides the ghost once the
 * finished model shows.
 */
#include "games/digger/scene/Sculptures.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/figure/Figure.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/Model.h"
#include "engine/storage/Assets.h"
#include "games/digger/Digger.h"
#include "games/digger/VoxelObject.h"
#include "games/digger/scene/Design.h"
#include "games/digger/scene/Ground.h"

namespace DiggerGame {
namespace {

using namespace Art;

constexpr float kVoxelSize = 0.4f;
constexpr float kPlinthHeight = 2.6f, kPlinthRadius = 5.2f;
constexpr Vec3 kFromDrill{-4, 0, 13};

Model Cube() {
    return Model().Box(kOne, {kWhite.Darker(0.1f), kWhite}, {.round = 0});
}

Model Plinth() {
    return Model(40)
        .Cylinder(kPlinthRadius + 0.5f, 0.5f, kViolet, {.at = {0, 0.25f, 0}, .round = 0.15f})
        .Cylinder(kPlinthRadius - 0.3f, kPlinthHeight - 0.2f, kViolet.Lighter(0.25f), {.at = {0, kPlinthHeight / 2, 0}})
        .Cylinder(kPlinthRadius, 0.4f, kCream, {.at = {0, kPlinthHeight - 0.2f, 0}, .round = 0.15f});
}

/// Sets a sculpture up when it is first shown, which spares every reload thousands of objects, and cheers it on.
class Workshop final : public Component {
public:
    Workshop(Json design, VoxelObject& sculpture) : design_(std::move(design)), sculpture_(sculpture) {}

    // The voxels must be in the model before VoxelObject's OnStart sizes `orders` by them.
    void OnCreate() override {
        const Design design = Design::Read(design_);
        for (const Design::Voxel& voxel : design.voxels) {
            Place(*sculpture_->model, MeshOf<Cube>(), voxel.position, 0, 1, {.color = voxel.color, .glow = 0.2f});
        }
        Place(*sculpture_->trueModel, design.smooth, kZero, 0, 1, {.glow = 0.2f, .gloss = 0.8f});
        // On the stand, not in the model, where it would count as a voxel, nor in `trueModel`,
        // which is hidden while the ghost is needed.
        ghost_ = Place(*sculpture_->model->Parent(), design.smooth, kZero, 0, 1,
                       {.color = kWhite.WithAlpha(0.4f), .glow = 1.45f});
        const int total = Count(design.voxels);
        sculpture_->score->SetText(VoxelObject::PercentText(std::clamp(GameManager::Param1(), 0, total), total));

        for (const int side : {-1, 1}) {
            Object& spot = Owner().AddChild("Onlooker", Vec3(6.2f, 0, -3.5f) * Vec3(side, 1, 1));
            // Yaw 205 on the right and 155 on the left: toward the camera, turned a little inward.
            spot.SetLocalAngles(Vec3(0, 180 + side * 25, 0)).SetLocalScale(1.7f);
            const Outfit outfit = OutfitOf(side < 0 ? Preset::Sunny : Preset::Sporty);
            AddFigure(spot, outfit).Anim().SetTrigger(side < 0 ? "Cheer" : "Dance");
        }
    }

    void OnLateFrame() override {
        ghost_->SetActive(!sculpture_->trueModel->IsActive());
        if (!sculpture_->show || Time::Now() < nextPop_) return;
        const float done = static_cast<float>(sculpture_->current) / static_cast<float>(Count(sculpture_->orders));
        // The last argument climbs from 0.8 to 1.8 as the sculpture grows. One pop per 0.08 s
        // stands for all the voxels placed in between.
        Audio::Play(Sounds::Pop(), 0.6f, 0.8f + done);
        nextPop_ = Time::Now() + 0.08f;
    }

private:
    Json design_;
    Ref<VoxelObject> sculpture_;
    Ref<Object> ghost_;  ///< A faint promise of the finished thing.
    float nextPop_ = 0;
};

class BuildingSite final : public Component {
public:
    explicit BuildingSite(Object& ground) : ground_(ground) {}

    void OnEnable() override {
        // Read on enabling, when the drill has made its way. Its height is replaced by that of the
        // grass, as it may be in the air or underground.
        Owner().SetPosition(WithY(Digger::Instance().Owner().Position() + kFromDrill, kGrassLevel));
        ground_->SetActive(true);
    }

private:
    Ref<Object> ground_;
};

void AddSculpture(Object& site, const Json& design) {
    Object& object = site.AddChild(design["name"].Text());
    object.SetActive(false);
    Place(object, MeshOf<Plinth>());
    Object& stand = object.AddChild("Stand", kUp * kPlinthHeight).SetLocalScale(kVoxelSize).SetLocalAngles({0, 20, 0});

    auto& sculpture = object.Add<VoxelObject>();
    sculpture.model = stand.AddChild("Voxels");
    sculpture.trueModel = stand.AddChild("Finished");
    // Hidden before the sound is added, so that this waits until ShowEndCO swaps the model in.
    sculpture.trueModel->SetActive(false);
    sculpture.trueModel->Add<SoundOnEnable>(Sounds::PowerUp());
    sculpture.score = object.AddChild("Progress", {-6.2f, 11, 0}).Add<WorldLabel>("", 1.25f);
    sculpture.score->onTop = true;
    sculpture.step = 7;
    sculpture.height = 5;
    sculpture.dura2 = 0.2f;
    // The seventh voxel of a frame takes 0.2 + 6 x 0.03 = 0.38 s, so the voxels of one frame land
    // one after another.
    sculpture.dura1 = 0.03f;
    object.Add<Workshop>(design, sculpture);
}

}  // namespace

Object& AddSculptures() {
    Object& site = Scene::AddTemplate("Sculptures");
    // The ground stays out of the site, whose children must all be sculptures, and keeps its place
    // in the world when the site moves.
    site.Add<BuildingSite>(AddUndugGround());
    const Json designs = Assets::LoadJson("digger/sculptures.json");
    if (designs.Size() == 0) designs.Reject("there must be at least one sculpture");
    for (const Json& design : designs.Items()) AddSculpture(site, design);
    return site;
}

}  // namespace DiggerGame
