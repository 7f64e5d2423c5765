#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "games/slice/slicing/Sliceable.h"

namespace SliceGame {

struct FruitKind {
    std::string_view name;
    Outline outline;  ///< Anticlockwise, within about a unit of the origin.
    SpriteMap sprite;
};

const std::vector<FruitKind>& FruitKinds();
/// The pictures of all kinds, side by side.
const TexturePtr& FruitAtlas();

}  // namespace SliceGame
