#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Label.h"

namespace HeroGame {

using namespace Tarvo;

/// One offer of a pick.
class UpgradesUIItem final : public Component {
public:
    Ref<Label> levelText, nameText, descText;
    Ref<Icon> image;
    Ref<Object> bg;  ///< Marks an attack.

    /// `lvl` is the level that the hero has now.
    void SetValue(int lvl, std::string_view name, std::string_view emoji, std::string_view desc, bool isPassive) const {
        levelText->SetText(std::to_string(lvl));
        nameText->SetText(name);
        descText->SetText(desc);
        image->SetEmoji(emoji);
        bg->SetActive(!isPassive);
    }
};

}  // namespace HeroGame
