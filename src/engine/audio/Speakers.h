#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace Tarvo {

/// The machine's sound device, for Audio::SetOutput; null when it has none.
std::shared_ptr<AudioOutput> OpenSpeakers();

}  // namespace Tarvo
