#pragma once

#include "engine/render/Texture.h"

namespace TurningSample {

using namespace Tarvo;

/// For a lathed mesh, with the grain along its axis.
const TexturePtr& WoodGrain();
/// Pale upright boards, to be tinted.
const TexturePtr& Planks();
/// A white disc with a soft edge.
const TexturePtr& SoftBrush();

}  // namespace TurningSample
