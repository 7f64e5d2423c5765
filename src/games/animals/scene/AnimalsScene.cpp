/*
 * Puts the game's scene together from a template animal, the line, a track, the farm, an usher,
 * the interface and a camera. The order follows what each step needs: the line and the track both
 * take the template, the track also takes the line's starting count, and the farm takes the length
 * that AddTrack returns. The usher comes before the interface, which stores the two banners in it.
 */
#include "games/animals/scene/AnimalsScene.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/storage/Assets.h"
#include "framework/GameManager.h"
#include "games/animals/Animals.h"
#include "games/animals/scene/Farm.h"
#include "games/animals/scene/Herd.h"
#include "games/animals/scene/Track.h"
#include "games/animals/scene/Usher.h"

namespace AnimalsGame {
namespace {

// Shared by the animal, which runs at it, and the line, which times a new leader's catching up by
// it. The two must agree.
constexpr float kRunSpeed = 6.5f;

Object& AddAnimalTemplate() {
    Object& object = Scene::AddTemplate("Animal");
    object.tag = "Animal";
    object.Add<Body>().SetGravity(false).FreezeRotation().FreezePosition({.y = true}).SetCanSleep(false);
    // A radius of 0.55 round a centre at 0.6 leaves the sphere 0.05 clear of the ground.
    object.Add<SphereCollider>(0.55f).SetCenter(kUp * 0.6f).SetTrigger();

    // The body does the running; the mover only steers.
    auto& steering = object.Add<SlideMoveSimple>();
    steering.moveSpeed = 0;
    steering.scale = 0.012f;
    // Half the track less half a lane: for a track 10 wide with lanes of 2 that is 4, the middle
    // of the outermost lane.
    steering.moveRange = (kTrackWidth - kLaneWidth) / 2;
    // Off until Animal::SetHead turns it on, or followers and wild animals would answer the finger
    // too.
    steering.SetEnabled(false);

    auto& animal = object.Add<Animal>();
    animal.walkSpeed = kRunSpeed;
    // Under the scene's gravity of 22, a rise of 11 peaks after half a second, 11 * 11 / 44 = 2.75
    // up.
    animal.knockBackForce = {6, 11, 1};
    // The looks go in before the twinkle, because Animal chooses among all children but the last.
    AddLooks(object);
    animal.ps = Art::AddTwinkle(object);
    animal.ps->Owner().SetLocalPosition(kUp);
    return object;
}

Animals& AddLine(Object& animalTemplate) {
    auto& line = Scene::Add("Animals").Add<Animals>();
    line.animalPrefab = animalTemplate;
    line.count = 3;
    line.gap = 1.9f;
    line.walkSpeed = kRunSpeed;
    line.followSpeed = 3;
    line.Owner().Add<Art::OnRise>([line = Ref(line)] { return static_cast<float>(line->animals.size()); },
                                  [](float) { Audio::Play(Art::Sounds::Pop()); });
    return line;
}

void AddInterface(Usher& usher) {
    const Art::PanelOptions options{.title = "Animals",
                                    .hint = "Drag to gather friends and dodge hurdles",
                                    .gesture = "sideways",
                                    .handAt = {0.5f, 0.2f}};
    Object& canvas = Art::AddCanvas();
    Art::AddHud(canvas, options);
    Art::AddStartOverlay(canvas, options).Owner().Find("Prompt")->SetLocalPosition({Art::Bottom(100), 0});
    usher.wonBanner = Art::AddBanner(canvas, Art::Top(420), "HOME SAFE!", Art::kMint);
    usher.wonBanner->Add<Art::SoundOnEnable>(Art::Sounds::Win());
    usher.lostBanner = Art::AddBanner(canvas, Art::Top(420), "GAME OVER", Art::kCoral);
    usher.lostBanner->Add<Art::SoundOnEnable>(Art::Sounds::Lose());
}

}  // namespace

void BuildScene() {
    Physics::SetGravity(kDown * 22.0f);
    Object& animalTemplate = AddAnimalTemplate();
    const Animals& line = AddLine(animalTemplate);

    const std::vector<Track> tracks = Assets::LoadList("animals/tracks.json", ReadTrack);
    // The level picks one track from the list.
    const Track& track = tracks[GameManager::LevelIndex(Count(tracks))];
    AddFarm(AddTrack(track, animalTemplate, line.count));

    auto& usher = Scene::Add("Usher").Add<Usher>();
    usher.finishZ = track.FinishZ();
    usher.confetti = Art::AddConfetti(usher.Owner());
    AddInterface(usher);

    auto& camera = Scene::Add("Camera").SetLocalAngles({30, 0, 0}).Add<CameraRig>();
    // The leader can be knocked away and destroyed in mid-run, so the camera is tied to the usher
    // instead.
    camera.follow = usher.Owner();
    // Tilted 30 degrees down from 9.5 up, the middle of the view meets the ground about 16.5 ahead
    // of the camera, some 4 beyond the usher.
    camera.offset = {0, 9.5f, -12.5f};
    camera.damping = {0.2f, 0, 0.1f};
    camera.fieldOfView = 56;
}

}  // namespace AnimalsGame
