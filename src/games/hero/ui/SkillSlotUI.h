#pragma once

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Label.h"

namespace HeroGame {

using namespace Tarvo;

/// One skill in the skill bar.
class SkillSlotUI final : public Component {
public:
    Ref<Icon> image;
    Ref<Image> mask;  ///< Covers the share of the cooldown that is left.
    Ref<Label> lvlText;

    void SetValue(std::string_view emoji, int lvl) const {
        image->SetEmoji(emoji);
        UpdateLevel(lvl);
    }
    void UpdateLevel(int lvl) const { lvlText->SetText(fmt::format("lv{}", lvl)); }
    void UpdateMask(float v) const { mask->fill = Clamp01(v); }
};

}  // namespace HeroGame
