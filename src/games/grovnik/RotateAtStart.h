/*
 * Replaces its object's local angles once, when the component starts.
 */
#pragma once

#include "engine/scene/Object.h"

namespace GrovnikGame {
using namespace Tarvo;

class RotateAtStart final : public Component {
public:
    Vec3 rotation;  ///< Local Euler angles.

    void OnStart() override { Owner().SetLocalAngles(rotation); }
};

}  // namespace GrovnikGame
