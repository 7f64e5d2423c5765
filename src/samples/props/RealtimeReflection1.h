#pragma once

#include "engine/render/Camera.h"

namespace PropsSample {
using namespace Tarvo;

/// Keeps its object's probe at the camera's mirror image in z = 0, which makes a true mirror of a surface there.
class RealtimeReflection1 final : public Component {
public:
    void OnLateFrame() override { Owner().SetPosition(Camera::Main().Owner().Position() * Vec3(1, 1, -1)); }
};

}  // namespace PropsSample
