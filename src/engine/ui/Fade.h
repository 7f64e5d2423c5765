#pragma once

#include "engine/ui/Widget.h"

namespace Tarvo {

/// Dims the widgets of its object and of all below it. At 0 they are gone for the pointer too.
class Fade : public Component {
public:
    float opacity;

    explicit Fade(float startOpacity = 1) : opacity(startOpacity) {}
};

}  // namespace Tarvo
