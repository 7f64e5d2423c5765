#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

namespace Tarvo {

/// A sound that belongs to an object. It stops when the source is disabled, deactivated or destroyed.
class AudioSource final : public Component {
public:
    AudioClip clip;
    /// These two may be changed while the clip plays.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Starts the clip whenever the source becomes live, so that switching the source switches the sound.
    bool playOnEnable = false;

    AudioSource() = default;
    explicit AudioSource(AudioClip sound) : clip(std::move(sound)) {}

    /// From the beginning. A disabled or inactive source stays silent.
    void Play();
    void Stop();
    bool IsPlaying() const { return playback_.voice != VoiceId::None; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;

private:
    struct Playback {
        VoiceId voice = VoiceId::None;
        float secondsLeft = 0;  ///< At pitch 1.
        bool justEnabled = false;
    };
    Transient<Playback> playback_;
};

}  // namespace Tarvo
