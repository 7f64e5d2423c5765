/*
 * Carries a throw from the lifted finger to the catch. WeaponThrow starts a coroutine that waits
 * out the wind-up, releases the shield and sleeps through the flight, while OnFrame steers an
 * orbit and, once pulling is set, the way back. Pull ends in WeaponCatch, which sets hasWeapon
 * again, so one throw must finish before the next can begin. The shield's own activated flag is
 * switched here too, on at the release and off at the catch.
 */
#include "games/shield/ThrowController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "games/shield/ShieldPlayer.h"

namespace Tarvo {
namespace {

constexpr float kWindUpSeconds = 0.3f;
constexpr float kReturnsPerSecond = 1.5f;
constexpr float kLevellingPerFrame = 0.2f;

}  // namespace

void ThrowController::OnFrame() {
    if (!aiming) {
        const Vec3 angles = Owner().Angles();
        // Takes a fifth of the pitch away: 350 degrees count as -10 and become -8, so the turn
        // goes the short way.
        Owner().SetAngles(WithX(angles, Lerp(SignedDegrees(angles.x), 0, kLevellingPerFrame)));
    }
    if (hasWeapon) {
        if (Pointer::Released()) WeaponThrow(Mode::line);
    } else if (mode_ == Mode::curve && Weapon().activated) {  // In the wind-up the mode is still the last throw's.
        Orbit();
    }
    // Last, because an orbit being pulled back still runs through Orbit above; Pull then sets the
    // position outright and overrides that step.
    if (pulling) Pull();
}

void ThrowController::WeaponThrow(Mode mode) {
    if (!hasWeapon) return;
    hasWeapon = false;

    ShieldPlayer& player = ShieldPlayer::Instance();
    if (player.Energy() >= ShieldPlayer::kOrbitEnergy) mode = Mode::curve;
    if (mode == Mode::curve) {
        // Spent before the wind-up, so an arrow blocked during those 0.3 seconds already counts
        // toward the next orbit.
        player.SetEnergy(0);
        invisible = true;
    }
    animator->SetTrigger("throw");
    StartRoutine(WeaponThrowCO(mode));
}

Routine ThrowController::WeaponThrowCO(Mode mode) {
    co_await Seconds(kWindUpSeconds);
    Release(mode);
    if (mode == Mode::line) Tween::Move(*weapon, weapon->Position() + Owner().Forward() * throwDist, throwDura);
    co_await Seconds(mode == Mode::line ? throwDura + stayDura : throwDura2);

    if (IsEnabled()) {
        WeaponStartPull();
    } else {
        Weapon().activated = false;
    }
}

void ThrowController::Release(Mode mode) {
    mode_ = mode;
    Weapon().activated = true;
    weapon->SetParent(nullptr);
    weapon->SetPose(throwPoint->Position(), kNoRotation);
    trailRenderer->emitting = true;
    trailParticle->Play();
}

void ThrowController::Orbit() const {
    const Vec3 center = Owner().Position();
    const Vec3 fromCenter = weapon->Position() - center;
    const Vec3 outward = Normalized(WithY(fromCenter, 0));
    if (Length(fromCenter) > maxDist) {
        weapon->SetPosition(center + Normalized(fromCenter) * maxDist);
    } else {
        weapon->Move(outward * throwSpeed1 * Time::Delta());
    }
    weapon->Move(Cross(outward, kUp) * throwSpeed2 * Time::Delta());
}

void ThrowController::WeaponStartPull() {
    pullPosition_ = weapon->Position();
    weapon->Get<Body>()->SetContinuous().SetKinematic();
    Weapon().activated = true;
    pulling = true;
}

void ThrowController::Pull() {
    if (returnTime_ >= 1) {
        WeaponCatch();
        return;
    }
    // Only the start is fixed; the bend and the hand are read each frame, so the shield meets a
    // carrier who has walked on. At 1.5 per second the way back takes about 0.67 seconds.
    weapon->SetPosition(GetQuadraticCurvePoint(returnTime_, pullPosition_, curvePoint->Position(), hand->Position()));
    returnTime_ += Time::Delta() * kReturnsPerSecond;
}

void ThrowController::WeaponCatch() {
    animator->SetTrigger("Catch");
    pulling = false;
    returnTime_ = 0;
    weapon->SetParent(hand);
    weapon->SetLocalPose(kZero, kNoRotation).SetLocalScale(1);
    Weapon().activated = false;
    invisible = false;
    hasWeapon = true;
    catchParticle->Play();
    trailRenderer->emitting = false;
    trailParticle->Stop();
}

void ThrowController::Aim(bool state, bool changeCamera) {
    if (walking) return;
    aiming = state;
    animator->SetBool("aiming", state);
    if (!changeCamera) return;
    if (state) {
        glowParticle->Play();
    } else {
        glowParticle->Stop();
    }
}

Vec3 ThrowController::GetQuadraticCurvePoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

}  // namespace Tarvo
