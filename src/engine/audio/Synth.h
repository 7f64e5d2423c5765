#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Tarvo {

/// Rises for `attack` seconds, then dies away. The very end is always faded, so nothing clicks.
struct Envelope {
    float attack = 0.004f;
    float decay = 4;  ///< 0 holds the level, 4 rings like a bell, 10 is a knock.
};

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
    float at = 0;  ///< Seconds into the clip.
    float seconds = 0.2f;
    float hertz = 440;
    float endHertz = 0;  ///< Sweeps to this unless it is 0.
    Wave wave = Wave::Sine;
    float volume = 1;
    Envelope envelope;
};

struct Noise {
    float at = 0;
    float seconds = 0.2f;
    float cutoff = 2000;  ///< Hertz. Above it the noise is filtered out.
    float endCutoff = 0;  ///< Sweeps to this unless it is 0.
    float volume = 1;
    Envelope envelope;
};

/// Makes a clip out of tones and noise.
///
///     Synth().Add(Tone{.hertz = Note(12)}).Add(Tone{.at = 0.1f, .hertz = Note(19)}).Clip();
class Synth {
public:
    Synth& Add(const Tone& tone);
    Synth& Add(const Noise& noise);
    /// Mixes in a finished clip.
    Synth& Add(const AudioClip& clip, float at, float volume = 1);

    /// Scaled so that the loudest sample is `peak`.
    AudioClip Clip(float peak = 0.5f) const;
    /// A clip of this length that repeats without a seam: what rings on past its end is heard at its start.
    AudioClip Loop(float seconds, float peak = 0.5f) const;

private:
    std::span<float> Room(float at, float seconds);

    std::vector<float> samples_;
};

/// The pitch in hertz of the note that many semitones above middle C.
float Note(float semitones);

}  // namespace Tarvo
