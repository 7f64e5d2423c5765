#pragma once

#include <functional>

namespace Tarvo {

enum class Haptic { Selection, LightImpact, MediumImpact, HeavyImpact, Success, Failure };

namespace Haptics {

using Sink = std::function<void(Haptic)>;

void Pulse(Haptic kind);
/// Until the engine shuts down. With none, as at first, pulses go nowhere.
void SetSink(Sink sink);

}  // namespace Haptics

}  // namespace Tarvo
