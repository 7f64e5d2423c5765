#pragma once

#include "engine/render/MeshView.h"

namespace CuttingSample {
using namespace Tarvo;

/// Falls in two where an object named "Knife" first touches it. Its own object becomes the first half.
class CuttableObject final : public Component {
public:
    Material capMaterial;
    int dir = 0;      ///< 0 cuts across its forward axis, anything else across its right axis.
    float dura = 1;   ///< CutCO's wait.
    float force = 1;  ///< The speed at which the halves part, along world x.
    float minSize1 = 0.3f, minSize2 = 0.35f;
    bool isCutting = false;

    /// Whether it reaches further than `minSize1` from its middle on some axis.
    bool CanCut() const;
    /// Whether it reaches no further than `minSize2` on some axis.
    bool CanVacuum() const;
    /// Parts two halves after a wait, and is done.
    Routine CutCO(Ref<Object> first, Ref<Object> second);
    Routine DestroyCO() const;

    void OnContactBegin(const Contact& contact) override;

private:
    void Cut(Vec3 point);
    void Part(const Object& first, const Object& second);
    Vec3 HalfExtents() const;
};

}  // namespace CuttingSample
