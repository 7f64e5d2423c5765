/*
 * Compares hit points with those of the frame before and, on a loss, sets a glow that fades over a
 * quarter of a second.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/render/MeshView.h"
#include "games/hero/ZorCharacter.h"

namespace HeroGame {

/// Makes a character's look flash when it loses hit points.
class HurtFlash final : public Component {
public:
    explicit HurtFlash(ZorCharacter& character) : character_(character) {}

    void OnLateFrame() override {
        if (character_->hp < lastHp_) glow_ = kBrightest;
        lastHp_ = character_->hp;
        if (glow_ <= 0) return;
        glow_ = MoveToward(glow_, 0, kBrightest / kSeconds * Time::Delta());
        Shine();
    }

    void OnDisable() override {
        // With the last value back at 0, a character enabled again with full hit points reads as a
        // gain and does not flash. Shine clears any glow left over.
        glow_ = lastHp_ = 0;
        Shine();
    }

private:
    static constexpr float kBrightest = 1.9f, kSeconds = 0.25f;

    void Shine() const {
        if (const Ref<MeshView> view = Owner().GetBelow<MeshView>()) view->material.glow = glow_;
    }

    Ref<ZorCharacter> character_;
    float lastHp_ = 0, glow_ = 0;
};

}  // namespace HeroGame
