/*
 * Keeps at most one voice going for each source and works out for itself when that voice ends, as
 * the output reports nothing back. Play notes the clip's length, and each late frame passes on
 * volume and pitch and counts the time down.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Tarvo {

void AudioSource::Play() {
    Stop();
    if (!IsEnabled() || !Owner().IsActiveInScene()) return;
    playback_.voice = Audio::Start({.clip = clip, .volume = volume, .pitch = pitch, .loop = loop});
    playback_.secondsLeft = loop ? kInfinity : clip.Seconds();
}

void AudioSource::Stop() {
    if (IsPlaying()) Audio::Stop(playback_.voice);
    playback_ = Playback();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
    // Set after Play, which resets playback_. A sound that has already begun must not be started
    // again in the late frame.
    playback_.justEnabled = !IsPlaying();
}

void AudioSource::OnLateFrame() {
    // A source added during play is enabled before its fields are set.
    if (std::exchange(playback_.justEnabled, false) && playOnEnable) Play();
    if (!IsPlaying()) return;

    Audio::Adjust(playback_.voice, volume, pitch);
    // At pitch 2 a clip of 3 seconds is over after 1.5 real seconds, while a loop's infinity never
    // runs out.
    playback_.secondsLeft -= Time::RealDelta() * pitch;
    if (playback_.secondsLeft <= 0) playback_.voice = VoiceId::None;
}

}  // namespace Tarvo
