#pragma once

#include <vector>

#include "engine/render/MeshView.h"

namespace SoftBodiesSample {
using namespace Tarvo;

/// Makes its object's mesh lag and wobble when the object moves, the more the higher up, with no bodies at all.
class JellyMesh final : public Component {
public:
    /// A vertex on a spring, in world space. Its units are per physics step.
    struct JellyVertex {
        Vec3 Position, velocity;

        void Shake(Vec3 target, float mass, float stiffness, float damping);
    };

    float Intensity = 1;
    float Mass = 1;
    float stiffness = 1;
    float damping = 0.75f;  ///< The share of its speed that a vertex keeps per step.

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<MeshView> renderer_;
    MeshPtr originalMesh_;
    std::vector<JellyVertex> jv_;
};

}  // namespace SoftBodiesSample
