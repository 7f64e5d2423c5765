#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Tarvo {

/// The giant that bursts into voxels when a stacked car reaches it.
class Giant2 final : public Component {
public:
    Ref<Object> voxelBurst;  ///< An inactive child, which plays when it is shown.
    std::vector<Ref<Object>> eyes;

    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Tarvo
