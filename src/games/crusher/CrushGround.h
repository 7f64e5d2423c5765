#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Tarvo {

/// Pays a coin for each loose piece that lands on it.
class CrushGround final : public Component {
public:
    /// Those already paid for.
    std::vector<Ref<Object>> pieces;

    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Tarvo
