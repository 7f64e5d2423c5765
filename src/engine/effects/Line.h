#pragma once

#include "engine/core/Transient.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Drawable.h"

namespace Tarvo {

struct LineOptions {
    float width = 0.1f;             ///< In world units, whatever the object's scale.
    std::optional<float> endWidth;  ///< Unset, the same.
    Gradient colors;                ///< From the first point to the last.
    bool local = false;             ///< The points are in the object's space, not the world's.
    Material material = RibbonMaterial();
};

/// A line through points that faces the camera. Each one is a draw call.
class Line final : public Drawable {
public:
    explicit Line(LineOptions settings = {}) : options(std::move(settings)) {}

    void Draw(DrawList& list) override;

    LineOptions options;
    std::vector<Vec3> points;

private:
    Transient<Ribbon> ribbon_;
};

}  // namespace Tarvo
