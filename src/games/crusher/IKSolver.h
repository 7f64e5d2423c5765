#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace CrusherGame {

using namespace Tarvo;

/// Bends a chain so that its tip reaches this object. Every solve starts from a chain that points at the pole target,
/// so it always bends the same way.
class IKSolver final : public Component {
public:
    struct Bone {
        /// The piece; after Initialize, the pivot that it is wrapped in, whose up axis points away from the tip.
        Ref<Object> bone;
        float length = 0;  ///< To its neighbour on the tip's side.
        Vec3 origPos, origScale;
        Quat origRot = kNoRotation;
    };

    /// Tip first. Call ResetHierarchy before changing them.
    std::vector<Bone> bones;
    Ref<Object> endPointOfLastBone, poleTarget;
    int iterations = 0;

    /// Measures the chain and wraps each piece in a pivot, unless that is done.
    void Initialize();
    void Solve();
    /// Takes the pivots out and puts the pieces back as Initialize found them.
    void ResetHierarchy();

    void OnStart() override;
    void OnLateFrame() override;

private:
    void AimAtPole(Vec3 root);
    void ReachFromTip(Vec3 goal);
    void HangFromRoot(Vec3 root);

    Vec3 lastTargetPosition_;
    bool initialized_ = false;
};

}  // namespace CrusherGame
