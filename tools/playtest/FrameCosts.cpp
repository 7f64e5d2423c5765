/*
 * Measures processor time and boils the costs of an attempt's frames down to its worst figures.
 */
#include "playtest/FrameCosts.h"

#include <ctime>

namespace Tarvo::Playtest {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void FrameCosts::Add(float milliseconds, DrawStats drawn) {
    milliseconds_.push_back(milliseconds);
    most_ = {std::max(most_.drawCalls, drawn.drawCalls), std::max(most_.triangles, drawn.triangles)};
}

void FrameCosts::ReportTo(Attempt& attempt) {
    // Without frames the attempt keeps its zeros.
    if (milliseconds_.empty()) return;
    // Of 200 frames this picks index 197, the third dearest; below 100 frames it is the dearest.
    // Finding it reorders the stored times.
    const auto percentile = milliseconds_.end() - 1 - Count(milliseconds_) / 100;
    std::ranges::nth_element(milliseconds_, percentile);
    attempt.frameMsP99 = *percentile;
    attempt.drawCalls = most_.drawCalls;
    attempt.triangles = most_.triangles;
}

}  // namespace Tarvo::Playtest
