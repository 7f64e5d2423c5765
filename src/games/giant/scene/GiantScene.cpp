/*
 * Assembles the level to be played: it picks the layout, builds the game's objects, and then adds
 * sky, city, intro and panels. The car, the cameras, the manager and the panels hang below Game,
 * which starts switched off if the layout has an intro. The helpers build one part at a time, and
 * BuildScene wires the results into GiantGameManager. Templates come before BuildLayout, which
 * spawns parked cars from one of them.
 */
#include "games/giant/scene/GiantScene.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "games/giant/GiantGameManager.h"
#include "games/giant/scene/Cars.h"
#include "games/giant/scene/City.h"
#include "games/giant/scene/Giants.h"
#include "games/giant/scene/Intro.h"

namespace GiantGame {
namespace {

void SetUpLayers() {
    using namespace Layer;
    // Loose pieces pass through whatever is still in play. The ground is not in this list, so
    // nothing here keeps them from landing.
    for (const int layer : {kPlayer, kCars, kTraps, kGiant}) Physics::SetLayersCollide(kDebris, layer, false);
    for (const int layer : {kGround, kTraps, kGiant}) Physics::SetLayersCollide(kTraps, layer, false);
}

void SetUpSky(const Layout& layout) {
    // The layout's sky is copied into the current environment, and the reference then changes that
    // copy. The assignment has to come first, or it would overwrite the fields set below.
    Environment& sky = Environment::Current() = layout.sky;
    sky.fogStart = 70;
    sky.fogEnd = 240;
    sky.shadowDistance = 60;
    // Nearly along the avenue, or the houses would keep it in shade.
    sky.sunDirection = {-0.25f, -0.8f, 0.55f};
}

void AddZone(Object& parent, std::string name, Vec3 at, Vec3 size) {
    parent.AddChild(std::move(name), at).SetLayer(Layer::kZone).Add<BoxCollider>(size).SetTrigger();
}

Model Finish() {
    return Art::FinishLine(2 * kRoadHalfWidth, 2)
        .Add(Art::Flag(), {.at = {4.4f, 0, 0}, .scale = Vec3(1.5f), .mirror = true});
}

void BuildLayout(Object& root, const Layout& layout, const Object& parkedCar, Object& player) {
    Art::Place(root, MeshOf<Finish>(), {0, 0.03f, layout.FinishZ()});
    // Covers 0.5 to 3.5 past the line. Its width of 20 leaves ample room around the car's steering
    // range of 2.6.
    AddZone(root, "FinishLine", {0, 2, layout.FinishZ() + 2}, {20, 6, 3});
    AddZone(root, "deadZone", {0, -15, 300}, {400, 10, 1200});
    // Here at.y is a distance along the road, not a height. Cars left of the middle are turned
    // round: (-2, 40) becomes (-2, 0.5, 40) with a turn of 180, while an x of 0 or more gets no
    // turn.
    for (const Vec2& at : layout.parked) {
        parkedCar.SpawnAt({at.x, kRideHeight, at.y}, Euler({0, at.x < 0 ? 180.0f : 0.0f, 0}), root);
    }
    for (const Saw& saw : layout.saws) AddSaw(root, saw);
    if (layout.voxels) {
        // Needs at least one colour. The first is for the fur and the last for the skin, so a list
        // of one makes both alike.
        AddVoxelApe(root, layout.GiantZ(), layout.colors.front(), layout.colors.back());
    } else {
        AddRobot(root, layout.GiantZ(), layout.colors, player);
    }
}

LaserEyes& AddLaser(Object& target) {
    auto& laser = Scene::AddTemplate("LaserEyes").Add<LaserEyes>();
    laser.target = target;
    laser.hitLayers = Physics::LayerBits(Layer::kPlayer, Layer::kCars, Layer::kTraps);
    for (int eye = 0; eye < 2; ++eye) {
        Object& beam = laser.Owner().AddChild("Beam");
        beam.SetActive(false);
        laser.laserLines.emplace_back(beam.Add<Beam>(BeamOptions{.width = 0.55f}));
    }
    // Only the first beam has the sound, or the pair would play it twice.
    laser.laserLines.front()->Owner().Add<Art::SoundOnEnable>(Art::Sounds::Zap());
    return laser;
}

CameraRig& AddFixedView(Object& game, std::string name, Vec3 at, Vec3 lookAt, float fieldOfView) {
    auto& rig = game.AddChild(std::move(name), at).LookAt(lookAt).Add<CameraRig>();
    rig.fieldOfView = fieldOfView;
    rig.inRealTime = true;
    rig.blendSeconds = 0.7f;
    // Fixed views start disabled, which leaves the driving rig as the one enabled when the scene
    // begins.
    rig.SetEnabled(false);
    return rig;
}

std::vector<Ref<CameraRig>> AddCameras(Object& game, Object& car, const Layout& layout) {
    auto& driving = game.AddChild("DrivingCamera").SetLocalAngles({15, 0, 0}).Add<CameraRig>();
    driving.follow = car;
    driving.offset = {0, 5.3f, -7.6f};
    driving.damping = {0, 0.3f, 0.08f};
    driving.locked.x = true;
    driving.fieldOfView = 66;
    driving.blendSeconds = 0;

    const float line = layout.FinishZ(), giant = layout.GiantZ();
    // The order becomes that of vcams: driving, finish, success.
    return {driving, AddFixedView(game, "FinishCamera", {3.5f, 5, line - 11}, {0, 5.5f, giant}, 64),
            AddFixedView(game, "SuccessCamera", {-3, 10, line - 14}, {0, 3.5f, giant + 3}, 46)};
}

}  // namespace

void BuildScene() {
    const std::vector<Layout> layouts = LoadLayouts();
    const int current = GameManager::LevelIndex(Count(layouts), GiantGameManager::kLevelOfFirstLayout);
    // Points into layouts, which ends with this function, so whatever lives on in the scene must
    // copy what it needs from it.
    const Layout& layout = layouts[current];

    // All that has to wait for the end of an intro.
    Object& game = Scene::Add("Game");
    game.SetActive(!layout.intro);
    auto& manager = game.AddChild("GiantGameManager", {0, kRideHeight, kRunUp}).Add<GiantGameManager>();
    Object& car = AddPlayerCar(game).Owner();
    manager.carDist = kSlotSpacing;
    manager.levelLength = layout.LevelLength();
    manager.propCar = AddParkedCarTemplate();
    manager.trapPrefab = AddTrapTemplate();
    manager.LaserEyes = AddLaser(car);
    manager.vcams = AddCameras(game, car, layout);
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    // One template for each layout keeps the indices of LevelPrefabs equal to those of layouts.
    // Only the current one is filled, just below.
    for (const Layout& each : layouts) manager.LevelPrefabs.emplace_back(Scene::AddTemplate(each.name));
    BuildLayout(*manager.LevelPrefabs[current], layout, *manager.propCar, car);

    SetUpLayers();
    SetUpSky(layout);
    AddCity(layout);
    // The intro gets the same laser template as the manager, so this has to wait until that is
    // set.
    if (layout.intro) AddIntro(layout, *manager.LaserEyes, game);

    const Art::Panels panels = Art::AddPanels({.title = "Giant",
                                               .hint = "Hold and drag to stack up cars",
                                               .gesture = "sideways",
                                               .handAt = {0.5f, 0.38f},
                                               .showsScore = false});
    // Below Game, so that the panels wait for the end of an intro as well.
    panels.canvas.SetParent(game);
}

}  // namespace GiantGame
