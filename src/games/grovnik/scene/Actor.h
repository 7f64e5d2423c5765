#pragma once

#include "engine/animation/Animator.h"
#include "framework/GamePhase.h"

namespace GrovnikGame {
using namespace Tarvo;

/// What a fighter's figure does beyond the rules: it swaps shovel for blaster, stops firing when it falls, and cheers
/// when its side has won.
class Actor final : public Component, public ClipListener {
public:
    /// The event at the start of the dying clip.
    static constexpr const char* kHit = "Hit";

    Ref<Object> shovel, blaster;
    GamePhase cheersAt = GamePhase::SUCCESS;
    bool vanishes = true;  ///< The rules remove it after its fall.

    void OnCreate() override;
    void OnLateFrame() override;
    void OnClipEvent(std::string_view name) override;

private:
    Routine Vanish() const;

    bool fallen_ = false;
};

}  // namespace GrovnikGame
