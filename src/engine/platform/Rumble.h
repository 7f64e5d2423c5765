#pragma once

#include "engine/feedback/Haptics.h"

namespace Tarvo {

/// Sends pulses to the device's own vibrator, or else to a game pad that can rumble. Empty when there is neither.
Haptics::Sink OpenRumble();

}  // namespace Tarvo
