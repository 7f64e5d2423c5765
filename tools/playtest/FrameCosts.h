#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "playtest/Attempt.h"

namespace Tarvo::Playtest {

/// This thread's processor time, which unlike the wall clock does not grow on a busy machine.
double ThreadMilliseconds();

/// What the frames of one attempt have cost.
class FrameCosts {
public:
    void Add(float milliseconds, DrawStats drawn);
    void ReportTo(Attempt& attempt);

private:
    std::vector<float> milliseconds_;
    DrawStats most_;
};

}  // namespace Tarvo::Playtest
