#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/physics/Body.h"
#include "gameplay/movers/SlideMoveSimple.h"

namespace Tarvo {

/// An animal of the line or of the wild. Its children are the looks it chooses from, all but the last, which stays.
/// Its object has a Body and a trigger and is tagged "Animal"; obstacles are tagged "Player".
class Animal final : public Component {
public:
    /// Values of the animator's integer "animation".
    static constexpr int kRunning = 2, kStopped = 3;

    Ref<Object> follow;  ///< Optional: something whose x it eases toward.
    float followSpeed = 10;
    float minDist = 0.25f;
    float walkSpeed = 5;
    Vec3 knockBackForce;  ///< A velocity; left or right is drawn by chance.
    Ref<Particles> ps;
    bool IsHead = false;
    bool IsWild = true;

    /// One frame of easing sideways: the further off, the faster, up to half the way.
    static float EaseToward(float x, float targetX, float followSpeed, float minDist);

    void SetHead();
    void Run() const;
    void Stop() const;
    /// Throws it out of the game.
    void OnDead();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void Meet(const Object& other) const;
    void Crash() const;

    Ref<Animator> animator_;
    Ref<Body> rb_;
    Ref<SlideMoveSimple> slideMoveSimple_;
    bool dead_ = false;
};

}  // namespace Tarvo
