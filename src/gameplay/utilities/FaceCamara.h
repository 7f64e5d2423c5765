#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Keeps its object turned the way the camera is, so that a flat thing is always seen from the front.
class FaceCamara final : public Component {
public:
    void OnFrame() override;
};

}  // namespace Tarvo
