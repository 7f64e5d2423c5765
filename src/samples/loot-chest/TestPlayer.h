#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace LootChestSample {
using namespace Tarvo;

/// Walks by the keys, with both axes reversed, and logs what the scene's first chest gives.
class TestPlayer final : public Component {
public:
    float speed = 3;

    static void GetChestItems(const std::vector<Ref<Object>>& prizes);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace LootChestSample
