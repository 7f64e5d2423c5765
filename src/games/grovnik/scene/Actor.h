#pragma once

#include "engine/animation/Animator.h"
#include "framework/GamePhase.h"

namespace GrovnikGame {

/// What a fighter's figure does beyond the rules: it swaps shovel for blaster, stops firing when it falls, and cheers
/// when its side has won.
class Actor final : public Tarvo::Component, public Tarvo::ClipListener {
public:
    /// The event at the start of the dying clip.
    static constexpr const char* kHit = "Hit";

    Tarvo::Ref<Tarvo::Object> shovel, blaster;
    Tarvo::GamePhase cheersAt = Tarvo::GamePhase::SUCCESS;
    bool vanishes = true;  ///< The rules remove it after its fall.

    void OnCreate() override;
    void OnLateFrame() override;
    void OnClipEvent(std::string_view name) override;

private:
    Tarvo::Routine Vanish() const;

    bool fallen_ = false;
};

}  // namespace GrovnikGame
