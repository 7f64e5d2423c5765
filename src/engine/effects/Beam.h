#pragma once

#include "engine/render/Drawable.h"

namespace Tarvo {

struct BeamOptions {
    Color color = Color::Hex(0xFF3B4E);
    float width = 0.3f;  ///< Of the glow, in world units, whatever the object's scale.
    float core = 0.3f;   ///< The share of the width that is white-hot.
    float flare = 1.8f;  ///< The glow at each end, in widths.
    bool local = false;  ///< The ends are in the object's space, not the world's.
};

/// A laser: a bright core in a shimmering glow, with round ends. It holds up when seen end on.
class Beam final : public Drawable {
public:
    explicit Beam(BeamOptions settings = {}) : options(settings) {}

    void Draw(DrawList& list) override;

    BeamOptions options;
    Vec3 from, to;  ///< Nothing shows while they are the same.
};

}  // namespace Tarvo
