#pragma once

#include "engine/scene/Object.h"

namespace PancakeGame {
using namespace Tarvo;

/// Places its object, when it is activated, where a camera sees the whole stack between the result screen's panels.
class TowerShot final : public Component {
public:
    explicit TowerShot(Object& top) : top_(top) {}

    void OnEnable() override {
        const float height = std::max(top_->Position().y, 0.0f);
        const Vec3 middle{0, 0.52f * height - 0.2f, 0};
        const Quat angle = Euler(12, -20, 0);
        Owner().SetPose(middle + angle * kBack * (8.5f + 2.0f * height), angle);
    }

private:
    Ref<Object> top_;
};

}  // namespace PancakeGame
