#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Body.h"
#include "framework/Singleton.h"
#include "gameplay/PaintDecal.h"

namespace Tarvo {

/// The paint cannon. The human fires it by letting go; the computer aims above a runner and fires a moment later.
class RouletteCannon final : public Singleton<RouletteCannon> {
public:
    struct LaunchData {
        Vec3 initialVelocity;
        float timeToTarget = 0;
    };

    Ref<Object> aimUI;         ///< The aim point in the world.
    Ref<Object> shootPos;      ///< The muzzle.
    Ref<Object> body;          ///< What jolts with each shot.
    Ref<Object> ballPrefab;    ///< One aiming dot.
    Ref<Object> bulletPrefab;  ///< A Body with a MeshView, tagged "Missile".
    Ref<PaintDecal> painter;   ///< On that template, so each ball carries its own colour.
    Ref<Particles> ps;
    std::vector<Color> colors;

    int ballCount = 20;    ///< The most dots; at least 5.
    float ballGap = 1;     ///< Aim distance per dot.
    float shootDelay = 2;  ///< The computer's least pause, in seconds.
    float shootSpeed = 10;
    float speedScale = 1;  ///< Of lobs.
    Vec3 punch = kOne;
    float dura = 0.5f;
    int vibrato = 10;
    float elasticty = 1;

    bool IsAI = false;
    bool Activated = true;
    float lastShootTime = 0;         ///< When the computer next aims.
    float gravity = 0;               ///< Along y, so negative.
    Ref<Body> ball;                  ///< The last one fired.
    std::vector<Ref<Object>> balls;  ///< The dots.

    /// Fires straight at the aim point.
    void Shoot2();
    /// Lays the dots along the first half second of that shot.
    void DrawPath2() const;
    void StopShoot();

    // ---- Lobs, which come down on the aim point

    /// An `accrucy` below 1 lands beside it.
    LaunchData CalculateLaunchData(float accrucy) const;
    LaunchData CalculateLaunchData2() const;
    /// Lobs a body that is named by its number, with spin. A good or a fifth throw shows the body's first child.
    void Launch(Body& thrown, Vec3 rotation, float accrucy);
    void Shoot();
    void DrawPath() const;

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 ToAim() const { return aimUI->Position() - shootPos->Position(); }
    LaunchData Lob(Vec3 miss, float extraRise) const;
    void AimForComputer();
    void FollowFinger();
    Routine Shoot2CO();
    Body& LoadBall();
    void LayDots(const LaunchData& flight) const;

    Ref<AudioSource> audioSource_;
};

}  // namespace Tarvo
