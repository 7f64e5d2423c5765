#pragma once

#include "engine/scene/Object.h"

namespace JelvoGame {

using namespace Tarvo;

/// As its object slides along x, turns the wheels and lets the rider sway behind the movement.
class Ride final : public Component {
public:
    Ride(Object& rider, float wheelRadius) : rider_(rider), wheelRadius_(wheelRadius) {}

    std::vector<Ref<Object>> wheels;

    void OnFrame() override;

private:
    Ref<Object> rider_;
    float wheelRadius_;
    float trailingX_ = 0;
};

}  // namespace JelvoGame
