/*
 * Numbers each voice and passes requests on to the output that is set, dropping them when there is
 * none. Play discards its id, so a sound begun that way cannot be adjusted or stopped later.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Service.h"

namespace Tarvo::Audio {
namespace {
struct State {
    std::shared_ptr<AudioOutput> output;
    std::uint64_t started = 0;
};
}  // namespace

void Play(const AudioClip& clip, float volume, float pitch) {
    Start({.clip = clip, .volume = volume, .pitch = pitch});
}

VoiceId Start(const Voice& voice) {
    if (!voice.clip) return VoiceId::None;
    State& state = Service<State>();
    // Counted with or without an output, so ids do not depend on the sound device. The first is 1,
    // since 0 is None.
    const VoiceId id{++state.started};
    if (state.output) state.output->Start(id, voice);
    return id;
}

void Adjust(VoiceId id, float volume, float pitch) {
    if (const auto& output = Service<State>().output) output->Adjust(id, volume, pitch);
}

void Stop(VoiceId id) {
    if (const auto& output = Service<State>().output) output->Stop(id);
}

void SetOutput(std::shared_ptr<AudioOutput> output) {
    Service<State>().output = std::move(output);
}

}  // namespace Tarvo::Audio
