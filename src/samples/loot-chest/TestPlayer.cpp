/*
 * Moves the player by the input axes, scaled by the frame time, and reports the prizes through a
 * handler on the chest.
 */
#include "samples/loot-chest/TestPlayer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "samples/loot-chest/LootBox.h"

namespace LootChestSample {

void TestPlayer::OnStart() {
    // A LootBox must already be in the scene, as the result is used unchecked.
    Scene::Find<LootBox>()->OnBoxOpen.emplace_back(GetChestItems);
}

void TestPlayer::OnFrame() {
    const Vec3 way = Owner().Forward() * -Input::Axis("Vertical") + Owner().Right() * -Input::Axis("Horizontal");
    Owner().MoveAlongSelf(way * speed * Time::Delta());
}

void TestPlayer::GetChestItems(const std::vector<Ref<Object>>& prizes) {
    for (const Ref<Object>& prize : prizes) Log::Debug("You got {}", prize->name);
}

}  // namespace LootChestSample
