/*
 * Measures the samples of the built-in sounds against limits on loudness, offset, peak and jumps.
 * One-shot clips must start and end near silence, while loops need only join end to start as
 * smoothly as they run inside.
 */
#include "art/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Tarvo::Art::Sounds {
namespace {

// Yields 0 for fewer than two samples.
float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(SoundsTest, ClipsAreAudibleSoftAndFreeOfClicks) {
    int index = 0;
    for (const auto sound : {Click, Tick,   Coin,  Chime,  PowerUp, Wrong, Win,   Lose, Pop, Thud,     Knock,
                             Boing, Whoosh, Slice, Splash, Crumble, Hit,   Clang, Shot, Zap, Explosion}) {
        SCOPED_TRACE(index++);
        const std::span<const float> samples = sound().Samples();
        const auto count = static_cast<float>(samples.size());
        // Root mean square: the samples multiplied by themselves, summed, averaged and rooted.
        EXPECT_GT(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / count), 0.02f);
        // A mean away from zero would shift the whole wave off its centre.
        EXPECT_LT(std::abs(std::accumulate(samples.begin(), samples.end(), 0.0f) / count), 0.01f);
        EXPECT_LT(std::ranges::max(samples), 0.75f);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
        EXPECT_LT(LargestStep(samples), 0.2f);
    }
}

TEST(SoundsTest, LoopsHaveNoSeam) {
    for (const auto sound : {DigLoop, MotorLoop}) {
        const std::span<const float> samples = sound().Samples();
        // On repeat the last sample is followed by the first, so that jump may not exceed the
        // largest one within the clip.
        EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples));
    }
}

}  // namespace
}  // namespace Tarvo::Art::Sounds
