#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

/// A piece of the stack. It scores if the first thing it touches is the piece dropped just before it.
class Sanwich final : public Component {
public:
    bool isCollide = false;

    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Tarvo
