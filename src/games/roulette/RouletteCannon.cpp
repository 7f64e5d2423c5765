/*
 * Aims the cannon, lays a dotted path and fires. In play, OnFrame lets either the finger or the
 * computer move the aim, and both end in Shoot2, a straight launch at the aim point. Lobs are a
 * second way to fire: Lob solves for a velocity that comes down on the aim point, and Shoot,
 * Launch and DrawPath build on it. Both ways measure from the muzzle with ToAim and share LayDots.
 */
#include "games/roulette/RouletteCannon.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "engine/tweens/Tween.h"
#include "games/roulette/RouletteGameManager.h"

namespace Tarvo {
namespace {

constexpr float kAimSeconds = 0.3f;
constexpr float kBallSeconds = 5;
constexpr float kDottedSeconds = 0.5f;
constexpr int kFewestDots = 5;
// These two keep a lob's flight time above 0 and finite.
constexpr float kLeastRise = 0.01f, kLeastPull = 0.01f;

float RandomSign() {
    return Random().Chance(0.5f) ? 1 : -1;
}

// Numbers count from 0, so "4" and "9" are fifths. A name that does not start with a number leaves
// 0, which is not.
bool IsFifth(std::string_view name) {
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return WrapIndex(number, 5) == 4;
}

}  // namespace

void RouletteCannon::OnStart() {
    audioSource_ = Owner().Get<AudioSource>();
    gravity = Physics::Gravity().y;
    for (int i = 0; i < ballCount; ++i) balls.emplace_back(ballPrefab->Copy(Owner()))->SetActive(false);
}

void RouletteCannon::OnFrame() {
    if (!Activated || !GameManager::IsPhase(GamePhase::GAME)) return;
    if (!IsAI) {
        FollowFinger();
    } else if (Time::Now() >= lastShootTime) {
        AimForComputer();
    }
    DrawPath2();
}

void RouletteCannon::FollowFinger() {
    // The height is dropped, so the cannon turns only about the vertical.
    if (Pointer::Held()) Owner().SetRotation(LookRotation(WithY(aimUI->Position() - Owner().Position(), 0)));
    if (Pointer::Released()) Shoot2();
}

void RouletteCannon::AimForComputer() {
    // Counted from the moment of aiming, so the wait before the shot is added: with a delay of 2,
    // the next aim comes 2.3 to 2.6 seconds from now.
    lastShootTime = Time::Now() + shootDelay + Random().Float(0, 0.3f) + kAimSeconds;
    const Vec3 runner = RouletteGameManager::Instance().GetRandomPlayerPos();
    aimUI->SetPosition(runner + kUp * Random().Float(0.5f, 2));
    StartRoutine(Shoot2CO());
}

Routine RouletteCannon::Shoot2CO() {
    co_await Seconds(kAimSeconds);
    Shoot2();
}

void RouletteCannon::Shoot2() {
    audioSource_->Play();
    const Color paint = Random().Pick(colors);
    // Must come before LoadBall, because the painter sits on the template that the ball is copied
    // from.
    painter->color = paint;
    ps->SetColor(paint);
    Haptics::Pulse(Haptic::MediumImpact);
    LoadBall().SetVelocity(Normalized(ToAim()) * shootSpeed);
    ball->Owner().Get<MeshView>()->material.color = paint;
}

Body& RouletteCannon::LoadBall() {
    Tween::PunchScale(*body, punch, dura, {.vibrato = vibrato, .elasticity = elasticty});
    Object& bullet = bulletPrefab->SpawnAt(shootPos->Position());
    bullet.Destroy(kBallSeconds);
    ball = bullet.Get<Body>();
    return ball->SetKinematic(false);
}

void RouletteCannon::StopShoot() {
    Activated = false;
    for (const Ref<Object>& dot : balls) dot->SetActive(false);
}

void RouletteCannon::DrawPath2() const {
    LayDots({Normalized(ToAim()) * shootSpeed, kDottedSeconds});
}

void RouletteCannon::LayDots(const LaunchData& flight) const {
    // One dot for each `ballGap` of distance, within limits: with a gap of 1 and 20 dots, a
    // distance of 3 shows 5, 12 shows 12 and 40 shows 20.
    const int shown = std::max(kFewestDots, std::min(ToInt(Length(ToAim()) / ballGap), ballCount));
    for (int i = 0; i < Count(balls); ++i) {
        balls[i]->SetActive(i < shown);
        // Counts from i + 1, so no dot lies in the muzzle and the last one shown falls exactly at
        // `timeToTarget`.
        const float t = flight.timeToTarget * static_cast<float>(i + 1) / static_cast<float>(shown);
        balls[i]->SetPosition(shootPos->Position() + flight.initialVelocity * t + kUp * (gravity * t * t / 2));
    }
}

RouletteCannon::LaunchData RouletteCannon::Lob(Vec3 miss, float extraRise) const {
    const Vec3 way = ToAim();
    const float pull = std::max(-gravity, kLeastPull);
    // The arc peaks as far above the muzzle as the aim point is below it, but never lower than either.
    const float rise = std::max({extraRise - way.y, way.y, kLeastRise});
    // The climb to the peak plus the fall from there to the aim point. With a pull of 10 and an
    // aim point 2 below the muzzle, the rise is 2, the time 0.63 + 0.89 = 1.53 seconds and the
    // upward speed 6.3.
    const float seconds = std::sqrt(2 * rise / pull) + std::sqrt(2 * (rise - way.y) / pull);
    return {(WithY(way, 0) + miss) / seconds + kUp * std::sqrt(2 * pull * rise), seconds};
}

RouletteCannon::LaunchData RouletteCannon::CalculateLaunchData(float accrucy) const {
    // 1 gives no error. 0.5 gives -0.5, which shifts the landing by 0.175 along both x and z, each
    // to a random side.
    const float error = accrucy - 1;
    return Lob(Vec3{RandomSign(), 0, RandomSign()} * (error * 0.35f), error * 0.5f);
}

RouletteCannon::LaunchData RouletteCannon::CalculateLaunchData2() const {
    return Lob(kZero, 0);
}

void RouletteCannon::Launch(Body& thrown, Vec3 rotation, float accrucy) {
    Object& object = thrown.Owner();
    ball = thrown;
    // Lob worked with the `gravity` kept here, so the world must use the same value or the throw
    // would land elsewhere.
    Physics::SetGravity(kUp * gravity);
    object.SetParent(Owner());
    object.SetRotation(kNoRotation).Destroy(kBallSeconds);
    thrown.SetMaxAngularSpeed(100).SetKinematic(false).SetAngularDrag(0.05f).SetGravity(true);
    // The velocity is solved from the muzzle and the body is not moved there, so it has to be
    // there already.
    thrown.SetVelocity(CalculateLaunchData(accrucy).initialVelocity).AddTorque(rotation * -10.0f, Push::VelocityChange);
    if (accrucy >= 0.98f || IsFifth(object.name)) object.Child(0).SetActive(true);
}

void RouletteCannon::Shoot() {
    // A `speedScale` other than 1 changes the speed but not the solved path, so the ball then
    // misses the aim point.
    LoadBall().SetGravity(true).SetVelocity(CalculateLaunchData(1).initialVelocity * speedScale);
}

void RouletteCannon::DrawPath() const {
    LayDots(CalculateLaunchData(1));
}

}  // namespace Tarvo
