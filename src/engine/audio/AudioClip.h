#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Tarvo {

/// A mono sound in memory. Copies share their samples, and an empty clip plays as nothing.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    /// Samples run from -1 to 1.
    explicit AudioClip(std::vector<float> samples)
        : samples_(std::make_shared<const std::vector<float>>(std::move(samples))) {}

    std::span<const float> Samples() const { return samples_ ? *samples_ : std::span<const float>(); }
    float Seconds() const { return static_cast<float>(Samples().size()) / kSampleRate; }
    explicit operator bool() const { return !Samples().empty(); }
    /// True for copies of one clip.
    bool operator==(const AudioClip&) const = default;

private:
    std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace Tarvo
