#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Tarvo {

/// Names one playing of a clip.
enum class VoiceId : std::uint64_t { None };

struct Voice {
    AudioClip clip;
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< 2 is an octave up and twice as fast.
    bool loop = false;
};

/// Where sound goes. Nothing flows back from it, so a run is the same with and without a sound card.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Start(VoiceId id, const Voice& voice) = 0;
    /// These two may name a voice that has ended.
    virtual void Adjust(VoiceId id, float volume, float pitch) = 0;
    virtual void Stop(VoiceId id) = 0;
};

/// Sound runs in real time, whatever the time scale.
namespace Audio {

/// Plays the clip to its end, through a scene load too.
void Play(const AudioClip& clip, float volume = 1, float pitch = 1);

/// For sounds that are changed or cut short; AudioSource does this for a scene object.
VoiceId Start(const Voice& voice);
void Adjust(VoiceId id, float volume, float pitch);
void Stop(VoiceId id);

/// Until the engine shuts down. With none, as at first, all is silent.
void SetOutput(std::shared_ptr<AudioOutput> output);

}  // namespace Audio

}  // namespace Tarvo
