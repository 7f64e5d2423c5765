#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "framework/Singleton.h"

namespace DunkGame {
using namespace Tarvo;

/// The ragdoll's root. Its own body stays kinematic and in place; the parts below it fly.
class DunkPlayer final : public Singleton<DunkPlayer> {
public:
    Ref<Body> rController, lController;  ///< The hands.
    Ref<Object> target, targetHand;      ///< Where the item and the right hand go on a win by the finish trigger.
    Ref<Object> item;                    ///< Carried on level 1 only.
    bool isAttached = false;

    void EnableRagdoll(bool enable) const;
    /// A change of velocity for every part.
    void AddForce(Vec3 force) const;
    /// Wins the attempt, and hangs the ragdoll on the target by its right hand.
    void AttachToTarget();
    static Routine RestartCO();

    void OnStart() override;
    void OnFrame() override;

private:
    void AddVelocity(Vec3 change) const;

    Ref<Body> rb_;
    std::vector<Ref<Body>> rbs_;
};

}  // namespace DunkGame
