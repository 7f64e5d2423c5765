/*
 * Puts the run together: manager, templates, pool, drill and brush, then ground, sculptures,
 * cameras, cues and panels. The manager comes first because the later steps fill its fields and
 * read them back. `levelLength` has to be set before AddGround and AddCues, and `rewardObj` before
 * AddCameras.
 */
#include "games/digger/scene/DiggerScene.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "framework/GoPool.h"
#include "framework/ui/ProgressBar.h"
#include "games/digger/scene/Finds.h"
#include "games/digger/scene/Ground.h"
#include "games/digger/scene/Sculptures.h"
#include "games/digger/scene/Train.h"

namespace DiggerGame {
namespace {

// The bar moves in whole steps, and this sets how fine they are: half of the way shows as 500.
constexpr int kProgressSteps = 1000;

void AddCameras(DiggerGameManager& manager, Object& drill) {
    // Turned a little the way of the drive, to see more of what is coming.
    auto& run = Scene::Add("RunCamera", {0, 3, 0}).SetAngles({6, 14, 0}).Add<CameraRig>();
    run.follow = drill;
    run.offset = {-9.3f, 0, -42};
    // The view holds its height while the drill dives and leaps.
    run.locked.y = true;
    run.fieldOfView = 50;

    auto& close = Scene::Add("SculptureCamera").SetAngles({17, 0, 0}).Add<CameraRig>();
    close.follow = manager.rewardObj;
    close.offset = {0, 18.6f, -42};
    close.fieldOfView = 46;
    close.SetEnabled(false);
    manager.vcams = {run, close};
}

void AddCues(DiggerGameManager& manager, Object& drill) {
    Object& cues = Scene::Add("Cues");
    manager.confettiPs = Art::AddConfetti(cues);

    const Ref<Object> watched = drill;
    const auto way = [watched] { return watched->Position().x; };
    // `start` is read once, here, so the drill's waiting place counts as zero progress. The
    // lambdas capture by value because they outlive this function.
    cues.Add<Art::OnRise>(way, [way, start = way(), end = manager.levelLength](float) {
        ProgressBar::UpdateProgress(ToInt(kProgressSteps * InverseLerp(start, end, way())));
    });

    const Ref<Particles> turf = Art::AddDebris(cues, Art::kGrass).SetScale(2);
    // A reading of 1 above y = 1 and 0 elsewhere rises once per leap, and not while the drill
    // climbs on or runs along the surface at y = 0.
    cues.Add<Art::OnRise>([watched] { return watched->Position().y > 1 ? 1.0f : 0.0f; },
                          [turf, way](float) {
                              turf->Owner().SetPosition({way(), kGrassLevel, kFaceZ});
                              turf->Play();
                              Audio::Play(Art::Sounds::Whoosh());
                          });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("DiggerGameManager").Add<DiggerGameManager>();
    manager.levelLength = 140;
    // The first item and the first bomb are one gap from x = 0, which must put them ahead of the waiting drill.
    manager.gapx = {16.5f, 19};
    manager.gapBomb = {22, 27};
    manager.gapy = {-10, 8.5f};
    manager.itemPrefab = AddItemTemplate();
    manager.bombPrefab = AddBombTemplate();
    Scene::Add("GoPool")
        .Add<GoPool>()
        .Stock(Digger::kPooledBlast, AddBlastTemplate(), 1)
        .Stock(Digger::kPooledBlock, AddBlockTemplate(), 1100);

    Object& drill = AddTrain().Owner();
    auto& brush = drill.AddChild("Brush", kForward * 0.8f).Add<ClipperXY>();
    brush.isRealTime = true;
    // The radius of 1.75 reaches 0.3 below the grass at -1.45 when the drill's axis is at y = 0.
    brush.diameter = 3.5f;
    brush.segmentCount = 24;
    manager.clipper = brush;

    AddGround(manager);
    manager.rewardObj = AddSculptures();
    AddCameras(manager, drill);
    AddCues(manager, drill);
    Art::AddPanels({.title = "Digger",
                    .hint = "Hold to dig, let go to jump",
                    .gesture = "hold",
                    .showsScore = false,
                    .progressBar = true});
    // In the same steps as AddCues reports.
    ProgressBar::UpdateLevelValue(kProgressSteps);
}

}  // namespace DiggerGame
