#pragma once

#include "samples/soft-bodies/Softbody.h"

namespace SoftBodiesSample {
using namespace Tarvo;

/// Wires six bones to a heavy centre when the scene starts, making a jelly ball that does not roll.
class BoneSphere final : public Component, public Softbody::Settings {
public:
    Ref<Object> root, x, x2, y, y2, z, z2;
    Ref<Line> PrefabLine;
    bool ViewLines = true;

    void OnStart() override {
        Softbody::Init(*this, {.rotation = kAllAxes}, PrefabLine, ViewLines);
        Softbody::AddCollider(*root, Softbody::ColliderShape::Sphere, 0.005f, 10);
        const std::array outer{x, x2, y, y2, z, z2};
        for (const Ref<Object>& bone : outer) Softbody::AddCollider(*bone);
        for (const Ref<Object>& bone : outer) Softbody::AddSpring(*bone, *root);
    }
};

}  // namespace SoftBodiesSample
