#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

/// Wins the attempt when it touches anything while little enough of the structure stands.
class CrusherHead final : public Component {
public:
    /// The integrity at or below which the structure counts as demolished.
    float target = 0;

    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Tarvo
