#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace TurningSample {

using namespace Tarvo;

/// What a level starts from.
struct LevelStartValueCache final : Component {
    Ref<Object> targetSpawnTransform, chiselSpawnTransform;
    TexturePtr painterTexture;
};

}  // namespace TurningSample
