#include "games/pingpong/scene/Athlete.h"

#include "art/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/shapes/Model.h"
#include "games/pingpong/PingpongBall.h"
#include "games/pingpong/scene/Court.h"
#include "games/pingpong/scene/Strokes.h"

namespace PingpongGame {
namespace {

constexpr float kScale = 2.2f;
constexpr Vec3 kStance{-kContactPoint.x * kScale, kFloorY, -kContactPoint.z* kScale};
constexpr float kFistToBlade = 0.26f;
constexpr float kStepsAbove = 0.6f;  // Units per second.
constexpr float kMostLean = 16;
constexpr float kTurnRoundSeconds = 0.45f;

/// It hangs from the fist, as the hand does from the arm.
Model Racket() {
    const auto blade = [](float z) { return Piece{.at = {0, -kFistToBlade, z}, .angles = {90, 0, 0}}; };
    return Model(Shapes::kHigh)
        .Box({0.06f, 0.24f, 0.045f}, Art::kWood, {.at = {0, -0.02f, 0}})
        .Cylinder(0.175f, 0.024f, Art::kWood, blade(0))
        .Cylinder(0.163f, 0.044f, Art::kRed, blade(0));
}

/// The share of the way that a follower with this lag, in seconds, makes up in this frame.
float CatchUp(float lag) {
    return 1 - std::exp(-Time::Delta() / lag);
}

}  // namespace

Art::Figure& Athlete::Embody(PingpongPlayer& player, const Art::Outfit& outfit) {
    Art::Figure& figure = Art::AddFigure(player.Owner(), outfit, PlayerMachine());
    figure.BoneAt(Art::Bone::HandR).AddChild("Racket").Add<MeshView>(MeshOf<Racket>(), Material{.glow = 0.2f});

    auto& athlete = player.Owner().Add<Athlete>();
    athlete.player_ = player;
    athlete.figure_ = figure.Owner().SetLocalPosition(kStance).SetLocalScale(kScale);
    athlete.blade_ = figure.Owner().AddChild("Blade", kContactPoint);
    athlete.palm_ = figure.Owner().AddChild("Palm", kContactPoint);

    player.animator = figure.Anim();
    player.shootPos = athlete.palm_->AddChild("ShootPos", {0, 0.14f, 0}).SetLocalScale(1 / kScale);
    return figure;
}

void Athlete::OnStart() {
    player_->animator->AddGuide(*this);
    lastPlace_ = Owner().Position();
}

void Athlete::OnFrame() {
    if (Time::Delta() <= 0) return;
    const Vec3 ballPlace = PingpongBall::Instance().Owner().Position();
    const Vec3 ballVelocity = (ballPlace - std::exchange(lastBallPlace_, ballPlace)) / Time::Delta();
    const float pace = -Owner().PointToLocal(std::exchange(lastPlace_, Owner().Position())).x / Time::Delta();

    player_->animator->SetBool("step", std::abs(pace) > kStepsAbove);
    lean_ = Lerp(lean_, std::clamp(-2 * pace, -kMostLean, kMostLean), CatchUp(0.06f));
    lunge_ = Lerp(lunge_, WantedLunge(ballVelocity), CatchUp(0.08f));
    if (IsIn("win") || IsIn("lose")) ending_ = std::min(ending_ + Time::Delta() / kTurnRoundSeconds, 1.f);

    // The human turns round to the camera at the end.
    const float yaw = player_->isAI ? 0 : 170 * glm::smoothstep(0.f, 1.f, ending_);
    figure_->SetLocalPose(kStance + WithY(lunge_, 0), Euler({0, yaw, lean_}));
}

Vec3 Athlete::WantedLunge(Vec3 ballVelocity) const {
    const Animator& animator = *player_->animator;
    if (!player_->isShooting || !(IsIn("shoot") || IsIn("slap1") || IsIn("slap2"))) return kZero;

    const float secondsLeft = std::max(kContactAt - animator.NormalizedTime() * animator.StateLength(), 0.f);
    const Vec3 ahead = Owner().PointToLocal(lastBallPlace_ + ballVelocity * secondsLeft);
    if (std::abs(ahead.z) > player_->minDist) return kZero;
    // The ball may not have bounced yet; after the bounce it climbs evenly to the height of the aim points.
    const float climb = kHitHeight / (2 * kBaseline * (1 - PingpongBall::Instance().midRatio));
    return {0, -ahead.z * climb, ahead.z};
}

void Athlete::OnPlaceLimbs() {
    const float weight = 1 - ending_;
    player_->animator->SetGoal(Limb::RightHand,
                               {.position = blade_->PointToWorld(kDown * kFistToBlade) + kUp * lunge_.y,
                                .rotation = blade_->Rotation() * Euler({180, 0, 0}),
                                .weight = weight,
                                .rotationWeight = weight});
    player_->animator->SetGoal(Limb::LeftHand, {.position = palm_->Position(), .weight = weight});
}

void Athlete::OnClipEvent(std::string_view name) {
    if (name == "Swish") Audio::Play(Art::Sounds::Whoosh(), player_->isAI ? 0.25f : 0.5f, 1.4f);
}

}  // namespace PingpongGame
