#pragma once

#include <cstdint>

#include "engine/render/CubeTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// Draws the world all round its object's position into `texture`, in every drawn frame in which it is enabled. Give
/// the texture to a Material as its `reflection`. The probe sees no shadows and no reflecting surfaces.
class ReflectionProbe : public Component {
public:
    explicit ReflectionProbe(int size = 256) : texture(std::make_shared<CubeTexture>(size)) {}

    /// Every live probe.
    static const std::vector<Ref<ReflectionProbe>>& All();

    CubeTexturePtr texture;
    float nearClip = 0.2f, farClip = 500;
    std::uint32_t layers = ~0U;  ///< Bit n shows the objects on layer n.

    /// The faces look right, left, down, up, forward and back.
    View FaceView(int face) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvo
