#pragma once

#include "engine/render/Environment.h"

/// Ready looks for a scene: `Environment::Current() = Art::SunsetSky();`
namespace Tarvo::Art {

Environment DaySky();
Environment SunsetSky();
/// Violet over pink, for things that float.
Environment CandySky();

}  // namespace Tarvo::Art
