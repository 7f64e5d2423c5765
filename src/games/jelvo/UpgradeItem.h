#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

/// The freeze pickup. A bullet or the cannon sets it off.
class UpgradeItem final : public Component {
public:
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Tarvo
