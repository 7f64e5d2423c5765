#pragma once

#include "engine/core/Time.h"

/// Slow motion. It outlasts a scene reload, so whoever starts it must see that it ends.
namespace Tarvo::TimeManager {

inline constexpr float defaultFixedTimestep = 0.02f;

/// Physics steps shrink along with time, so that bodies move as smoothly as before.
inline void SetTimeScale(float ratio) {
    Time::SetScale(ratio);
    Time::SetFixedStep(defaultFixedTimestep * ratio);
}

inline void ResetTimeScale() {
    SetTimeScale(1);
}

}  // namespace Tarvo::TimeManager
