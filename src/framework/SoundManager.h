#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// Plays the scene's music and its one-shot sounds.
class SoundManager final : public Singleton<SoundManager> {
public:
    bool MusicOn = true;
    bool SfxOn = true;
    float MusicVolume = 0.3f;
    float SfxVolume = 1;

    /// Loops it in place of the music so far.
    void PlayBackgroundMusic(AudioSource& Music);
    Ref<AudioSource> GetBackgroundMusic() const { return _backgroundMusic; }
    /// The source lives as long as the clip lasts. Empty when effects are off.
    Ref<AudioSource> PlaySound(const AudioClip& Sfx, Vec3 position = kZero) const;

private:
    Ref<AudioSource> _backgroundMusic;
};

}  // namespace Tarvo
