/*
 * Builds a sound by adding tones, noise and clips into one growing buffer of raw sums, which Clip
 * or Loop then scales to a peak. Because of that scaling, volumes count only relative to each
 * other. Each Add claims its stretch through Room, works out a level for every sample, and adds to
 * what is already there, so sounds may overlap.
 */
#include "engine/audio/Synth.h"

#include "engine/core/Random.h"

namespace Tarvo {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kMiddleC = 261.626f;
/// A sound that starts or ends faster than this clicks.
constexpr float kShortestRamp = 0.002f;
constexpr float kRelease = 0.015f;

std::size_t ToSamples(float seconds) {
    return std::max(RoundToInt(seconds * kRate), 0);
}

// Multiplies a rise, an exponential decay and a closing fade. With decay 4 the middle factor falls
// from 1 at the end of the attack to e^-4, about 0.018, at `seconds`. The last factor reaches 0
// there whatever the decay.
float Level(const Envelope& envelope, float time, float seconds) {
    const float attack = std::max(envelope.attack, kShortestRamp);
    const float fading = std::exp(-envelope.decay * InverseLerp(attack, seconds, time));
    return SmoothStep(time / attack) * fading * SmoothStep((seconds - time) / kRelease);
}

/// What a frequency is multiplied by at each sample to reach `to`. The ear hears equal ratios as an even slide.
double SweepRatio(float from, float to, std::size_t samples) {
    // From 440 to 880 over 100 samples the ratio is 2^(1/100), about 1.007. An end value of 0
    // gives 1, so the frequency holds.
    return to > 0 && from > 0 && samples > 0 ? std::pow(double{to} / from, 1.0 / static_cast<double>(samples)) : 1;
}

/// Only the first few harmonics: rounder than the pure shapes, and free of aliasing.
float Oscillate(Wave wave, float turns) {
    const auto harmonic = [turns](float n) { return std::sin(2 * kPi * n * turns); };
    switch (wave) {
        case Wave::Triangle: return 0.87f * (harmonic(1) - harmonic(3) / 9 + harmonic(5) / 25);
        case Wave::Square: return harmonic(1) + harmonic(3) / 3 + harmonic(5) / 5;
        case Wave::Saw: return 0.65f * (harmonic(1) + harmonic(2) / 2 + harmonic(3) / 3 + harmonic(4) / 4);
        case Wave::Sine: break;
    }
    return harmonic(1);
}

// Two smoothing stages in a row, the second fed with the first's new value, which cut high
// frequencies more steeply than one would. The state carries over between samples, so each sound
// needs a fresh filter.
struct LowPassFilter {
    float first = 0, second = 0;

    static float Share(float hertz) { return DampFactor(2 * kPi * hertz, 1 / kRate); }
    float Pass(float sample, float share) {
        first += (sample - first) * share;
        return second += (first - second) * share;
    }
};

AudioClip Scaled(std::vector<float> samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // A silent buffer stays at 0 instead of being divided by 0.
    for (float& sample : samples) sample *= loudest > 0 ? peak / loudest : 0;
    return AudioClip(std::move(samples));
}

}  // namespace

float Note(float semitones) {
    return kMiddleC * std::exp2(semitones / 12);
}

// The buffer only grows, and new samples are 0. At 0.5 for 0.2 seconds it needs 22050 + 8820 =
// 30870 samples; start and length are rounded separately here and below, so the span fits. The
// span holds only until the next call, which may move the buffer.
std::span<float> Synth::Room(float at, float seconds) {
    samples_.resize(std::max(samples_.size(), ToSamples(at) + ToSamples(seconds)));
    return std::span(samples_).subspan(ToSamples(at), ToSamples(seconds));
}

Synth& Synth::Add(const Tone& tone) {
    const std::span<float> room = Room(tone.at, tone.seconds);
    const double ratio = SweepRatio(tone.hertz, tone.endHertz, room.size());
    double hertz = tone.hertz;
    float turns = 0;
    for (std::size_t i = 0; i < room.size(); ++i, hertz *= ratio) {
        const float level = Level(tone.envelope, static_cast<float>(i) / kRate, tone.seconds);
        room[i] += tone.volume * level * Oscillate(tone.wave, turns);
        // The phase is summed step by step, not computed from time times hertz, so a sweep has no
        // jumps. Wrapping at one turn keeps the float precise and is not heard, since the
        // harmonics are whole multiples.
        turns = Wrap(turns + static_cast<float>(hertz) / kRate, 1);
    }
    return *this;
}

Synth& Synth::Add(const Noise& noise) {
    const std::span<float> room = Room(noise.at, noise.seconds);
    const double ratio = SweepRatio(noise.cutoff, noise.endCutoff, room.size());
    double cutoff = noise.cutoff;
    // Seeded from the sound's place and length, so the same recipe gives the same samples each
    // time and takes no draws from Random().
    Generator hiss(ToSamples(noise.at) + room.size());
    LowPassFilter filter;
    for (std::size_t i = 0; i < room.size(); ++i, cutoff *= ratio) {
        const float share = LowPassFilter::Share(static_cast<float>(cutoff));
        // Makes up for the power that the filter takes, so that `volume` means the same at any cutoff.
        const float sample = filter.Pass(hiss.Float(-1, 1) / std::sqrt(std::max(share, 1e-4f)), share);
        room[i] += noise.volume * Level(noise.envelope, static_cast<float>(i) / kRate, noise.seconds) * sample;
    }
    return *this;
}

Synth& Synth::Add(const AudioClip& clip, float at, float volume) {
    const std::span<float> room = Room(at, clip.Seconds());
    // Going from samples to seconds and back may round differently, so the smaller count keeps
    // both reads and writes in bounds.
    const std::size_t count = std::min(room.size(), clip.Samples().size());
    for (std::size_t i = 0; i < count; ++i) room[i] += volume * clip.Samples()[i];
    return *this;
}

AudioClip Synth::Clip(float peak) const {
    return Scaled(samples_, peak);
}

AudioClip Synth::Loop(float seconds, float peak) const {
    std::vector<float> loop(std::max<std::size_t>(ToSamples(seconds), 1));
    // In a loop of 1 second, what was added at 1.2 seconds lands on top of 0.2. The minimum length
    // of one sample keeps the remainder defined.
    for (std::size_t i = 0; i < samples_.size(); ++i) loop[i % loop.size()] += samples_[i];
    return Scaled(std::move(loop), peak);
}

}  // namespace Tarvo
