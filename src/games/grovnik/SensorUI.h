#pragma once

#include <array>

#include "engine/render/MeshView.h"

namespace Tarvo {

/// Three bars that light up as the squad comes near.
class SensorUI final : public Component {
public:
    static constexpr int kBars = 3;

    std::array<Ref<MeshView>, kBars> mrs;  ///< In the order in which they light.
    std::array<Color, 3> colors;           ///< Off, far, near.
    int state = 0;                         ///< How many bars are lit.

    void OnFrame() override;
};

}  // namespace Tarvo
