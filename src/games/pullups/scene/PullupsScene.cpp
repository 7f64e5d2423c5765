/*
 * Builds the pull-up duel in one of two versions, which differ in the timing aid, in how much one
 * tap does and in the rival's tuning. Each builder runs the same chain: AddArena sets up the
 * manager, cameras, beach, bar, panels and clock, a timing aid is then added to those panels, and
 * AddAthletes comes last. Only then is the aid linked to the player. The parts meet through the
 * PullupsGameManager instance, which holds both athletes and both cameras. Sounds and effects are
 * not called by the athletes but watch their values through OnRise.
 */
#include "games/pullups/scene/PullupsScene.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "games/pullups/PullupsGameManager.h"
#include "games/pullups/scene/Beach.h"
#include "games/pullups/scene/Moves.h"
#include "games/pullups/scene/TimingAids.h"
#include "games/pullups/scene/Wardrobe.h"

namespace PullupsGame {
namespace {

constexpr float kLane = 0.8f;  // From the middle of the bar to an athlete.
// Shared by the athletes and the bar, which is placed at 0.5 + 1.7 = 2.2 so that it meets the
// hands. Change it here and both move together.
constexpr float kHangHeight = 0.5f;
constexpr float kLastSeconds = 5;

// The grips are placed in the world once, from where the figure is now, and are not its children.
// The hands therefore stay on the bar while the body moves, but the figure must already be at its
// hanging height.
void PinHands(Athlete& athlete, Art::Figure& figure) {
    const auto grip = [&figure](Vec3 local) -> Object& {
        return Scene::Add("Grip", figure.Owner().PointToWorld(local)).SetAngles({-160, 180, 0});
    };
    athlete.ShooterAnim = figure.Owner().Add<ShooterAnim>();
    athlete.ShooterAnim->myAnimator = figure.Anim();
    athlete.ShooterAnim->IK_rightHandTarget = grip(kGrip);
    athlete.ShooterAnim->IK_leftHandTarget = grip(WithX(kGrip, -kGrip.x));
}

/// Smoke that is at its thickest when the swimwear comes on.
void AddChangingCloud(Athlete& athlete) {
    // Kept hidden until wanted: switching the object on starts both the sound and the smoke, so
    // nothing else has to play them.
    athlete.ps = Art::Hidden(athlete.Owner().AddChild("ChangingCloud", {0, 0.8f, -0.3f}));
    athlete.ps->Add<Art::SoundOnEnable>(Art::Sounds::Boing());
    ParticleOptions& smoke = Art::AddPuff(*athlete.ps).SetScale(0.7f).options;
    smoke.rate = 70;
    smoke.duration = Athlete::kUndressDelay;
    smoke.playOnEnable = true;
}

// Reads `textScore` at once and `animator` at each point scored, so both must be set before.
// `volume` covers the chime and the pop; the thud is played without it.
void AddCues(Athlete& athlete, float volume) {
    Object& object = athlete.Owner();
    const Ref<Athlete> who = athlete;
    const Ref<Particles> stars = Art::AddTwinkle(athlete.textScore->Owner()).SetScale(0.35f);
    object.Add<Art::OnRise>([who] { return static_cast<float>(who->score); },
                            [who, stars, volume](float) {
                                // The last argument follows the animation speed: 1 at speed 1, and
                                // 1.15 at speed 2.
                                Audio::Play(Art::Sounds::Chime(), volume, 0.85f + 0.15f * who->animator->speed);
                                Tween::PunchScale(who->textScore->Owner(), Vec3(0.2f), 0.25f);
                                stars->Play();
                            });
    object.Add<Art::OnRise>([who] { return static_cast<float>(who->pullupsPhrase); },
                            [who, volume](float) {
                                // Each further phrase adds 0.2: phrase 1 gives 1, and phrase 2
                                // gives 1.2.
                                Audio::Play(Art::Sounds::Pop(), volume,
                                            0.8f + 0.2f * static_cast<float>(who->pullupsPhrase));
                            });
    const Ref<Particles> dust = Art::AddDust(object).SetScale(0.6f);
    // Turns the height into a step from 0 to 1, so a landing counts once however long the athlete
    // stays down. It must climb back to 0.05 before the next one can count.
    object.Add<Art::OnRise>([who] { return who->Owner().Position().y < 0.05f ? 1.0f : 0.0f; },
                            [dust](float) {
                                Audio::Play(Art::Sounds::Thud());
                                dust->Play();
                            });
}

// The component is added first and filled in afterwards, because the clips need its `jumpDura` and
// the helpers at the end need its figure, label and animator.
template <class Kind>
Kind& AddAthlete(Side side, Pull pull) {
    const bool isPlayer = side == Side::Player;
    Object& object = Scene::Add(isPlayer ? "Player" : "Rival", {isPlayer ? -kLane : kLane, kHangHeight, 0});
    auto& athlete = object.Add<Kind>();
    athlete.dist1 = athlete.dist3 = 0;
    athlete.dist2 = kHangHeight;

    // `jumpDura` goes in by value, so changing it after this would leave the fall out of step with
    // the jump.
    Art::Figure& figure = AddDressedFigure(object, side, AthleteMachine(pull, athlete.jumpDura));
    athlete.animator = figure.Anim();
    athlete.RandomCloth = figure.Owner().Get<RandomCloth>();
    const TextStyle style{.size = 64, .color = (isPlayer ? Art::kBlue : Art::kCoral).Lighter(0.75f), .maxWidth = 340};
    athlete.textScore =
        object.AddChild("Score", {0, 2.62f, -0.4f}).Add<WorldLabel>(isPlayer ? "You: 0" : "", 0.27f, style);
    PinHands(athlete, figure);
    AddChangingCloud(athlete);
    AddCues(athlete, isPlayer ? 1 : 0.25f);
    return athlete;
}

CameraRig& AddCamera(std::string name, Vec3 position, Vec3 subject) {
    // The panels take more of a short screen, so there the camera stands back and higher.
    const float shortness = InverseLerp(Screen::kDefaultHeight, 1440, Screen::Height());
    Object& camera = Scene::Add(std::move(name), position).LookAt(subject);
    // LookAt has already turned the camera, so this moves it along its own axes: by nothing at the
    // default height, and by 1.5 back and 0.35 up at a height of 1440.
    camera.MoveAlongSelf(Vec3(0, 0.35f, -1.5f) * shortness);
    auto& rig = camera.Add<CameraRig>();
    rig.fieldOfView = 40;
    return rig;
}

void AddClock(const Art::Panels& panels, PullupsGameManager& manager) {
    // The result screen has no use for a score that is the time left, but the HUD has.
    Object& clock = panels.hud._scoreText->Owner();
    clock.Parent()->SetActive(true);
    // The sign is flipped because OnRise needs a growing value while the countdown shrinks. The
    // cap holds it at -6 until fewer than 6 seconds are left: 7.3 gives -6, 5.9 gives -5 and 4.9
    // gives -4, with a tick at each step.
    manager.Owner().Add<Art::OnRise>(
        [game = Ref(manager)] { return -std::floor(std::min(game->countDown, kLastSeconds + 1)); },
        [label = Ref(clock)](float) {
            Audio::Play(Art::Sounds::Tick());
            Tween::PunchScale(*label, Vec3(0.3f), 0.25f);
        });
}

/// All but the athletes, who must be added after their timing aid.
Art::Panels AddArena(std::string_view hint) {
    auto& manager = Scene::Add("PullupsGameManager").Add<PullupsGameManager>();
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    manager.vcams = {AddCamera("PlayCamera", {0, 2.8f, -10}, {0, 1.43f, 0}),
                     AddCamera("EndCamera", {0, 2.3f, -10.4f}, {0, 0.8f, 0})};
    // Leaves the play camera, at index 0, as the one in use at the start.
    manager.vcams[1]->SetEnabled(false);
    AddBeach();
    // The figures are turned by 180 degrees to face the camera, so a grip in front of them has a
    // negative z in the world.
    AddBar({0, kHangHeight + kGrip.y, -kGrip.z});

    const Art::Panels panels = Art::AddPanels({.title = "Pullups",
                                               .hint = hint,
                                               .handAt = {0.5f, 490 / Screen::Height()},
                                               .startButton = true,
                                               .showsScore = false});
    AddClock(panels, manager);
    return panels;
}

// Finds the manager through its instance, so AddArena must have run. The rival moves by quarters
// in both versions.
PullupsGameManager& AddAthletes(Pull playersPull) {
    PullupsGameManager& manager = PullupsGameManager::Instance();
    manager.PullupsPlayer = AddAthlete<PullupsPlayer>(Side::Player, playersPull);
    manager.PullupsOpponent = AddAthlete<PullupsOpponent>(Side::Rival, Pull::Quarter);
    return manager;
}

}  // namespace

void BuildScene() {
    // The nesting fixes the order: arena, then target, then athletes.
    CrossButtons& target = AddTarget(AddArena("Tap each time the marker stops").hud);
    const PullupsGameManager& duel = AddAthletes(Pull::Quarter);
    duel.PullupsPlayer->CrossButtons = target;
    duel.PullupsPlayer->Owner().Add<Art::OnRise>(
        [player = duel.PullupsPlayer] { return static_cast<float>(player->missCount); },
        [](float) { Audio::Play(Art::Sounds::Wrong()); });
    // Flawless taps make 12 or 13 pull-ups, and this rival at its luckiest 11.
    duel.PullupsOpponent->dura = 1.7f;
    duel.PullupsOpponent->missRate = 0.15f;
}

// One good tap takes the player through a whole pull-up here, so the rival's tries are made
// shorter and surer than in BuildScene to keep up.
void BuildNeedleScene() {
    PowerBar& needle = BorrowNeedle(AddArena("Tap when the needle is in the green"));
    const PullupsGameManager& duel = AddAthletes(Pull::Whole);
    duel.PullupsPlayer->PowerBar = needle;
    // Here one tap is a whole pull-up, while the rival still needs four tries.
    duel.PullupsOpponent->dura = 0.42f;
    duel.PullupsOpponent->missRate = 0.06f;
}

}  // namespace PullupsGame
