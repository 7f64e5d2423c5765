/*
 * Plays one looping track at a time, and each effect on a speaker of its own. Switches and volumes
 * are read when a sound starts, so later changes leave playing sounds alone.
 */
#include "framework/SoundManager.h"

namespace Tarvo {

void SoundManager::PlayBackgroundMusic(AudioSource& Music) {
    if (!MusicOn) return;
    if (_backgroundMusic) _backgroundMusic->Stop();
    _backgroundMusic = Music;
    Music.volume = MusicVolume;
    Music.loop = true;
    Music.Play();
}

Ref<AudioSource> SoundManager::PlaySound(const AudioClip& Sfx, Vec3 position) const {
    if (!SfxOn) return nullptr;
    Object& speaker = Scene::Add("TempAudio", position);
    auto& source = speaker.Add<AudioSource>(Sfx);
    source.volume = SfxVolume;
    source.Play();
    speaker.Destroy(Sfx.Seconds());
    return source;
}

}  // namespace Tarvo
