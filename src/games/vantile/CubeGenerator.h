#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// For authoring: fills a box round the world's origin with cubes when the scene starts.
class CubeGenerator final : public Component {
public:
    Ref<Object> cubePrefab;
    Vec3 size;  ///< Cubes along each axis; a fraction counts as one more.

    void OnStart() override;
};

}  // namespace Tarvo
