/*
 * Keeps a list of channels, oldest first, and sums them into the stream whenever Fill is called.
 * Start, Adjust and Stop only change the list or a channel's targets; the gain moves and ended
 * channels are erased inside Fill. The mutex guards the list, as these calls may come from
 * different threads.
 */
#include "engine/audio/Mixer.h"

#include "engine/math/Scalar.h"

namespace Tarvo {
namespace {

// A full change between 0 and 1 takes 0.01 seconds, which is 441 samples.
constexpr float kGlidePerSample = 1 / (0.01f * AudioClip::kSampleRate);
constexpr float kLowestPitch = 0.05f, kHighestPitch = 16;

/// Unlike Clamp this also keeps NaN out.
float Within(float value, float low, float high) {
    // Any comparison with NaN is false, so NaN comes out as `low`.
    return value > low ? std::min(value, high) : low;
}

}  // namespace

void Mixer::Start(VoiceId id, const Voice& voice) {
    if (!voice.clip) return;
    const std::scoped_lock lock(mutex_);
    const auto playing = [](const Channel& channel) { return !channel.stopping; };
    if (std::ranges::count_if(channels_, playing) >= kMostVoices) {
        const auto oldest = std::ranges::find_if(channels_, [&](auto& c) { return playing(c) && !c.voice.loop; });
        // With nothing but loops playing, the new voice is dropped.
        if (oldest == channels_.end()) return;
        // The channel stays in the list until it has faded out, so for a moment there can be more
        // than kMostVoices, which is why stopping channels are not counted.
        oldest->stopping = true;
    }
    // A loop starts in mid-wave, so it fades in.
    channels_.push_back({.id = id, .voice = voice, .gain = voice.loop ? 0 : Within(voice.volume, 0, 1)});
}

void Mixer::Adjust(VoiceId id, float volume, float pitch) {
    const std::scoped_lock lock(mutex_);
    if (const auto channel = std::ranges::find(channels_, id, &Channel::id); channel != channels_.end()) {
        channel->voice.volume = volume;
        channel->voice.pitch = pitch;
    }
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex_);
    if (const auto channel = std::ranges::find(channels_, id, &Channel::id); channel != channels_.end()) {
        channel->stopping = true;
    }
}

void Mixer::Fill(std::span<float> stream) {
    std::ranges::fill(stream, 0.0f);
    const std::scoped_lock lock(mutex_);
    for (auto channel = channels_.begin(); channel != channels_.end();) {
        channel = channel->MixInto(stream) ? channel + 1 : channels_.erase(channel);
    }
    // Bends the sum into range instead of cutting it off: 0.1 stays almost 0.1, while 2 becomes
    // about 0.96.
    for (float& sample : stream) sample = std::tanh(sample);
}

bool Mixer::Channel::MixInto(std::span<float> stream) {
    const std::span<const float> samples = voice.clip.Samples();
    const auto length = static_cast<double>(samples.size());
    const float level = stopping ? 0 : Within(voice.volume, 0, 1);
    const float pitch = Within(voice.pitch, kLowestPitch, kHighestPitch);

    for (float& out : stream) {
        const auto index = static_cast<std::size_t>(position);
        // Past the last sample a loop blends into its first one, and any other clip into silence.
        const float next = index + 1 < samples.size() ? samples[index + 1] : (voice.loop ? samples[0] : 0);
        gain = MoveToward(gain, level, kGlidePerSample);
        out += gain * Lerp(samples[index], next, static_cast<float>(position - std::floor(position)));
        position += pitch;
        if (position < length) continue;
        if (!voice.loop) return false;
        // One step can pass the end of a very short loop several times: with length 5, position 4
        // plus pitch 16 is 20, which wraps to 0. Position must be below length before the next
        // read.
        position = std::fmod(position, length);
    }
    return !stopping || gain > 0;
}

}  // namespace Tarvo
