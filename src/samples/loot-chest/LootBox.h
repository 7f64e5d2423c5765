#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/input/Key.h"

namespace LootChestSample {
using namespace Tarvo;

enum class OpeningMethods { OpenOnCollision, OpenOnKeyPress, OpenOnTouch };

struct Loot {
    Ref<Object> loot;      ///< A template. The box only names it.
    float dropChance = 0;  ///< 0 to 1.
};

/// A chest that rolls its contents the first time it is opened. Its object has a collider, and may have an animator
/// with the states "Open" and "Close" and the bool "bounce"; the first effect below it is its burst of coins.
class LootBox final : public Component {
public:
    using Handler = std::function<void(const std::vector<Ref<Object>>& prizes)>;

    OpeningMethods openingMethod = OpeningMethods::OpenOnCollision;
    std::string playerTag = "Player";
    Key keyCode = Key::Space;
    bool bouncingBox = true;
    bool closeOnExit = false;
    std::vector<Loot> boxContents;
    std::vector<Handler> OnBoxOpen;

    bool isOpen() const { return isOpen_; }
    void Open();
    void Close();
    void BounceBox(bool bounceIt) const;

    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

private:
    bool IsTapped() const;

    Ref<Particles> psCoins_;
    Ref<Animator> animator_;
    bool isPlayerAround_ = false, isOpen_ = false;
};

}  // namespace LootChestSample
