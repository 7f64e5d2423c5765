/*
 * Builds a basketball game played with one tap. The Shooter's routine runs it: it spawns a ball
 * from the template, swings the meter until a tap, turns the marker's distance from the middle
 * into an accuracy and hands the ball to the BallLauncher. The launcher aims at the hoop's origin,
 * which is the centre of the rim. BuildScene creates these parts and links them through the
 * Shooter's references, which the routine uses unchecked.
 */
#include "samples/ball-launcher/scene/BallLauncherScene.h"

#include "art/Cues.h"
#include "art/Playground.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/figure/Figure.h"
#include "engine/effects/Trail.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "samples/ball-launcher/BallLauncher.h"

namespace ThreePoint {
namespace {

using namespace Art;

constexpr Vec3 kRimAt{0, 3.2f, 4};
constexpr float kRimRadius = 0.52f;
constexpr Vec3 kBoardSize{2.4f, 1.6f, 0.14f};
// Relative to the centre of the rim, as is everything in Basket.
constexpr Vec3 kBoardAt{0, 0.65f, kRimRadius + 0.25f};
constexpr Vec3 kBallAt{-0.9f, 2.1f, -2.2f};

/// Shoots at a tap, as accurately as the swinging marker is near its middle, and takes the next ball.
class Shooter final : public Component {
public:
    Ref<BallLauncher> launcher;
    Ref<Object> ballTemplate;
    Ref<Slider> meter;
    Ref<Animator> thrower;

    void OnStart() override { StartRoutine(ShootCO()); }

private:
    // Never ends by itself: each round serves one ball, waits for a tap, throws and pauses.
    Routine ShootCO() const {
        for (int number = 0;; ++number) {
            Object& ball = ballTemplate->SpawnAt(kBallAt);
            // Launch reads this number back to light up every fifth ball.
            ball.name = std::to_string(number);
            launcher->ball = ball.Get<Body>();
            launcher->debugPath = true;
            while (!Pointer::Pressed()) {
                // Swings between -1 and 1, with a full cycle every 2.25 s. The shot uses the last
                // value written here, which is the one the player saw.
                meter->value = SinDeg(160 * Time::Now());
                co_await NextFrame();
            }
            launcher->debugPath = false;
            // Within 0.1 of the middle the shot is perfect. A marker at 0.5 gives 0.6 and one at
            // either end 0.1; up to about 0.12 still reaches the 0.98 that lights the highlight.
            launcher->Launch(*launcher->ball, kRight, std::min(1.1f - std::abs(meter->value), 1.0f));
            thrower->SetTrigger("Shoot");
            // Outlasts the 0.7 s "Shoot" clip, so the thrower is done before the next ball can be
            // thrown.
            co_await Seconds(0.9f);
        }
    }
};

// The origin is the centre of the rim. The post runs down by kRimAt.y, so it meets the ground only
// while the hoop stands at that height.
Model Basket() {
    return Model(Shapes::kLow)
        .Rod({kRimRadius, 0, 0}, {0.3f, -0.7f, 0.18f}, 0.016f, kWhite, {.sides = 5})
        .Rod({kRimRadius, 0, 0}, {0.3f, -0.7f, -0.18f}, 0.016f, kWhite, {.sides = 5})
        .Around(10)
        .Torus(kRimRadius, 0.05f, kOrange, {.sides = Shapes::kHigh})
        .Box(kBoardSize, kCoral, {.at = kBoardAt})
        .Box(kBoardSize + Vec3(-0.2f, -0.2f, 0.03f), kWhite, {.at = kBoardAt})
        .Box({0.9f, 0.6f, 0.2f}, kCoral.Lighter(0.5f), {.at = WithY(kBoardAt, 0.42f)})
        .Rod(kBoardAt + kForward * 0.2f, WithY(kBoardAt, -kRimAt.y) + kForward * 0.2f, 0.13f, kBlue);
}

Object& AddHoop() {
    Object& hoop = Scene::Add("Hoop", kRimAt);
    hoop.Add<MeshView>(MeshOf<Basket>(), Material{.glow = 0.2f});
    hoop.Add<BoxCollider>(kBoardSize, kBoardAt);
    // Eighteen small spheres stand in for the ring and leave its middle open. They sit about 0.18
    // apart, too close for a ball of radius 0.3 to slip between, while the opening has a radius of
    // 0.47.
    for (int degrees = 0; degrees < 360; degrees += 20) {
        hoop.Add<SphereCollider>(0.05f, Euler(0, static_cast<float>(degrees), 0) * kForward * kRimRadius);
    }
    return hoop;
}

// The body starts kinematic, so a served ball hangs in place until Launch frees it. The highlight
// must stay the first child, because Launch switches on Child(0).
Object& AddBallTemplate() {
    Object& ball = Scene::AddTemplate("Ball");
    ball.Add<MeshView>(MeshOf<Basketball>(), Material{.glow = 0.2f});
    ball.Add<Body>().SetKinematic();
    ball.Add<SphereCollider>(0.3f).SetBounciness(0.65f);
    ball.Add<SoundOnContact>(Sounds::Knock(), 8);
    Object& highlight = ball.AddChild("Highlight");
    highlight.SetActive(false);
    highlight.Add<Trail>(TrailOptions{.width = 0.5f, .seconds = 0.4f, .colors = {{kYellow, kCoral}}});
    return ball;
}

// Stands on the ground just behind the waiting ball. The "Shoot" state answers the trigger of that
// name which Shooter sets.
Animator& AddThrower() {
    const Posture arms = Posture{{"ArmR", {-25, 0, 135}}, {"ForearmR", {0, 0, 35}}}.BothSides();
    const Clip ready =
        Clip::Loop(1.4f, {{0, Postures::Crouch(10).With(arms)}, {0.7f, Postures::Crouch(20).With(arms)}});
    static const StateMachinePtr machine =
        StateMachine("Ready", ready).Once("Shoot", Clips::Jump().Lasting(0.7f)).Build();
    return AddFigure(Scene::Add("Thrower", WithY(kBallAt, 0) + kBack * 0.2f).SetAngles({0, 8, 0}),
                     {.top = Shirt::Tank, .pants = Pants::Shorts}, machine)
        .Anim();
}

}  // namespace

void BuildScene() {
    AddPlayground({9, 12});
    auto& shooter = Scene::Add("Shooter").Add<Shooter>();
    shooter.launcher = Scene::Add("BallLauncher").Add<BallLauncher>();
    shooter.launcher->target = AddHoop();
    shooter.ballTemplate = AddBallTemplate();
    shooter.thrower = AddThrower();
    Scene::Add("Camera", {2, 5, -10.5f}).LookAt({-0.2f, 2.3f, 1}).Add<CameraRig>().fieldOfView = 48;

    Object& canvas = AddCaption("Ball launcher", "Tap when the marker is in the middle");
    Ui::AddPanel(canvas, Bottom(150), {760, 70}, kWhite, {.radius = kFullyRound, .shadow = 8});
    Ui::AddPanel(canvas, Bottom(150), {130, 70}, kMint, {.radius = 16});
    Slider& meter = Ui::AddSlider(canvas, Bottom(150), {740, 50}, kClear);
    meter.trackColor = kClear;
    // Makes room for the negative half of the sine that Shooter writes.
    meter.min = -1;
    meter.handleSize = 54;
    meter.handleColor = kBlue;
    shooter.meter = meter;
}

}  // namespace ThreePoint
