#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/effects/Trail.h"
#include "games/shield/WeaponScript.h"

namespace Tarvo {

/// Throws the shield when the finger lifts, and brings it back to the hand. An orbit settles at the height of this
/// component's object.
class ThrowController final : public Component {
public:
    enum class Mode { line, curve };

    Ref<Animator> animator;
    Ref<Object> weapon;  ///< Has a kinematic Body and a WeaponScript.
    Ref<Object> hand, throwPoint;
    Ref<Object> curvePoint;  ///< The way back bends toward it.
    Ref<Particles> glowParticle, catchParticle, trailParticle;
    Ref<Trail> trailRenderer;

    float throwDist = 6;
    float throwDura = 0.5f, stayDura = 0.5f;  ///< Seconds of a straight flight, and of the hover after it.
    float throwDura2 = 2;                     ///< Seconds of an orbit.
    float throwSpeed1 = 10;                   ///< Of the orbit, outward.
    float throwSpeed2 = 10;                   ///< Of the orbit, along the circle.
    float maxDist = 6;                        ///< The orbit's radius.

    bool walking = false, aiming = false;
    bool hasWeapon = true;
    bool pulling = false;
    bool invisible = false;  ///< The player takes no hits, from the start of an orbit throw to the catch.

    /// Does nothing while the shield is out. With enough energy every throw is an orbit.
    void WeaponThrow(Mode mode);
    void Aim(bool state, bool changeCamera);
    static Vec3 GetQuadraticCurvePoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

    void OnFrame() override;

private:
    Routine WeaponThrowCO(Mode mode);
    void Release(Mode mode);
    void Orbit() const;
    void WeaponStartPull();
    void Pull();
    void WeaponCatch();
    WeaponScript& Weapon() const { return *weapon->Get<WeaponScript>(); }

    Mode mode_ = Mode::line;  ///< Of the last throw that left the hand.
    float returnTime_ = 0;    ///< 0 to 1.
    Vec3 pullPosition_;
};

}  // namespace Tarvo
