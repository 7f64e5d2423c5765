#pragma once

#include "engine/scene/Object.h"

namespace GrovnikGame {

class RotateAtStart final : public Tarvo::Component {
public:
    Tarvo::Vec3 rotation;  ///< Local Euler angles.

    void OnStart() override { Owner().SetLocalAngles(rotation); }
};

}  // namespace GrovnikGame
