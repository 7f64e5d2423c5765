/*
 * Puts the whole coaster scene together: manager, effect pool, layouts, train, camera and panels.
 * The manager is the meeting point, as the builders store in it what later ones and the game
 * itself look up. Two small components run in late frames: one turns the camera with the head, the
 * other shows the count of carts.
 */
#include "games/coaster/scene/CoasterScene.h"

#include <fmt/format.h>

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/storage/Assets.h"
#include "framework/GoPool.h"
#include "games/coaster/CoasterGameManager.h"
#include "games/coaster/scene/Carts.h"
#include "games/coaster/scene/Funfair.h"
#include "games/coaster/scene/Tracks.h"

namespace CoasterGame {
namespace {

/// Just past the gate.
constexpr float kStartDistance = -3;

/// Turns the camera with the track, loops included, which a look at the head with the world's up would not.
class RideAlong final : public Component {
public:
    void OnLateFrame() override {
        const Ref<Object> head = Owner().Get<CameraRig>()->follow;
        // Once the last cart is lost the camera follows nothing and keeps its aim.
        if (!head) return;
        // The half turn is there because the train runs backward along its tracks; 25 tilts the
        // view toward the train.
        const Quat wanted = head->DrawRotation() * Euler(25, 180, 0);
        // The first aim is taken at once, so play does not open with a swing of the camera. Later
        // ones are eased by the time that has passed.
        Owner().SetRotation(
            std::exchange(aimed_, true) ? Slerp(Owner().Rotation(), wanted, DampFactor(9, Time::Delta())) : wanted);
    }

private:
    bool aimed_ = false;
};

/// How many carts the train has, of how many it needs.
class Tally final : public Component {
public:
    void OnLateFrame() override {
        const CoasterGameManager& manager = CoasterGameManager::Instance();
        // The head does not count. With the whole train gone this would be -1, hence the floor of
        // 0.
        const int carts = std::max(Count(manager.coaster->carts) - 1, 0);
        // Blank until GameBegin enables the train.
        Owner().Get<Label>()->SetText(manager.coaster->IsEnabled() ? fmt::format("{}/{}", carts, manager.goal) : "");
    }
};

void StockEffects(GoPool& pool) {
    Object& crash = Scene::AddTemplate("Crash");
    // Set to play on enabling, so that a pooled copy can start again whenever it is switched on.
    Art::AddPuff(crash).SetScale(1.2f).options.playOnEnable = true;
    Art::AddSparks(crash, Art::kOrange).options.playOnEnable = true;
    crash.Add<Art::SoundOnEnable>(Art::Sounds::Clang());

    Object& pickup = Scene::AddTemplate("Pickup");
    Art::AddTwinkle(pickup).SetScale(1.2f).options.playOnEnable = true;
    pickup.Add<Art::SoundOnEnable>(Art::Sounds::Chime());
    pool.Stock(Coaster::kCrashEffect, crash, 2).Stock(Coaster::kPickupEffect, pickup, 2);
}

/// Only the level's own layout is filled in, since track meshes are slow to make. Returns its first track.
const Spindra& AddLayouts(CoasterGameManager& manager) {
    const std::vector<Layout> layouts = Assets::LoadList("coaster/layouts.json", ReadLayout);
    // The other levels get empty templates, so that an index means the same level in both lists.
    for (int i = 0; i < Count(layouts); ++i) manager.LevelPrefabs.emplace_back(Scene::AddTemplate("Layout"));
    const int current = GameManager::LevelIndex(Count(layouts));
    AddTracks(*manager.LevelPrefabs[current], layouts[current]);
    return *manager.LevelPrefabs[current]->GetBelow<Spindra>();
}

void AddTrain(CoasterGameManager& manager, const VertexPath& track) {
    auto& train = Scene::Add("Coaster").Add<Coaster>();
    // GameBegin enables it; until then the train stands still.
    train.SetEnabled(false);
    train.speed = kTrainSpeed;
    // Takes the sign of the speed, so that the carts trail. With the head at -3, cart 1 is at -3 +
    // 1.9 = -1.1, which is behind a train that runs toward smaller distances.
    train.dist = 1.9f * Sign(kTrainSpeed);
    train.crashForce = {2, 9, 0};
    train.punchDura = 0.4f;
    train.punchDelay = 0.08f;
    train.changePathDura = 0.15f;
    train.cartPrefab = AddTrainCart(false);

    Object& head = AddTrainCart(true).SetPose(track.GetPointAtDistance(kStartDistance),
                                              track.GetRotationAtDistance(kStartDistance));
    // Templates are inactive, and the head is used directly, not copied.
    head.SetActive(true);
    train.carts = {head.Get<Cart>()};
    manager.cartHead = head.Get<Cart>();
    manager.coaster = train;
}

void AddCamera(CoasterGameManager& manager) {
    Object& object = Scene::Add("Camera");
    auto& rig = object.Add<CameraRig>();
    rig.follow = manager.cartHead->Owner();
    // The offset turns with the head, so the camera stays above and behind it even upside down in
    // a loop. Behind is +z, as carts face -z.
    rig.followFrame = FollowFrame::Target;
    rig.offset = {0, 6, 6.4f};
    rig.damping = Vec3(0.11f);
    rig.fieldOfView = 70;
    object.Add<RideAlong>();
    manager.vcams = {rig};
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("CoasterGameManager").Add<CoasterGameManager>();
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    StockEffects(Scene::Add("GoPool").Add<GoPool>());
    AddFunfair();
    // The order counts: the train is posed on a track that AddLayouts has made, and AddCamera
    // follows the head that AddTrain has stored in the manager.
    AddTrain(manager, AddLayouts(manager).path());
    AddCamera(manager);

    const Art::Panels panels = Art::AddPanels({.title = "Coaster",
                                               .hint = "Drag to roll. Grab carts on both tracks!",
                                               .gesture = "sideways",
                                               .handAt = {0.5f, 0.22f},
                                               .showsScore = false});
    // Tally goes on the label's own object, where it looks for the Label.
    Ui::AddLabel(panels.own, Art::Top(250), "", {.size = 120}).Owner().Add<Tally>();
}

}  // namespace CoasterGame
