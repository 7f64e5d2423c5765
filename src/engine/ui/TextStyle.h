#pragma once

#include "engine/ui/Panel.h"

namespace Tarvo {

/// Which part of each line is at the object's position. The block of lines is always centred vertically.
enum class Align { Left, Center, Right };

struct TextStyle {
    float size = 64;  ///< Pixels per em; capitals are about three quarters as high.
    Color color = kWhite;
    bool outlined = true;  ///< The outline and its drop shadow. Turn it off for dark type on a card.
    Align align = Align::Center;
    float maxWidth = 0;  ///< Pixels; wider text shrinks to fit. 0 is no limit.
    bool wrap = false;   ///< Break lines at spaces before shrinking.
    Color outlineColor = kOutlineInk;
    float outline = 0.07f;  ///< In ems, up to 0.14.
    float shadow = 0.07f;   ///< How far the shadow drops, in ems.
    float lineSpacing = 1.2f;
};

}  // namespace Tarvo
