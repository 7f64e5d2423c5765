#pragma once

#include <vector>

#include "engine/effects/Beam.h"
#include "engine/effects/Line.h"
#include "engine/render/SkinnedMeshView.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// The giant that falls to pieces when a stacked car reaches it. A piece is a skinned mesh below it whose object has a
/// trigger and a kinematic body.
class Giant final : public Component {
public:
    std::vector<Ref<SkinnedMeshView>> pieces;  ///< These share the body colour.
    std::vector<Ref<Object>> newPieces;        ///< The loose copies.
    Ref<Object> root;                          ///< Crash loosens `count` of its children.
    int count = 50;
    Vec3 crushSpeed;     ///< A force, which acts for one physics step.
    float dura2 = 0.5f;  ///< Real seconds until the loose pieces turn solid.
    std::vector<Ref<Object>> eyes;
    std::vector<Color> colors;

    /// For Shoot, which is only show; the line is optional.
    Ref<Object> target;
    Ref<Line> lineRenderer;
    Ref<Beam> laserLine;

    void Die();
    /// Swaps the pieces for loose copies.
    void Crush();
    void Shoot();
    void Crash() const;

    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

private:
    Routine DieCO() const;
    Routine ShootCO() const;
};

}  // namespace Tarvo
