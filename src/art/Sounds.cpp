/*
 * Synthesises sounds from tones and filtered noise, with no recordings to load. Each public
 * function builds its clip on the first call and keeps it in a static, so later calls return the
 * same clip without any synthesis. The helpers gather layers for bells, tunes, rubble and a motor,
 * and Clip or Loop turns the gathered Synth into an AudioClip. Finished clips can be layers too,
 * as Pop is in Splash.
 */
#include "art/Sounds.h"

#include "engine/audio/Synth.h"
#include "engine/core/Random.h"

namespace Tarvo::Art::Sounds {
namespace {

// Click, Tick and Knock share this envelope, so a change here is heard in all three.
constexpr Envelope kKnock{.attack = 0.002f, .decay = 6};
constexpr Envelope kHeld{.attack = 0.01f, .decay = 1};

/// A bar of a toy xylophone: a pure note under overtones that die first.
AudioClip Bell(float semitones, float seconds) {
    // The overtones lie one and two octaves above the note. With a length of 0.6 s they last 0.36
    // s and 0.15 s.
    const float hertz = Note(semitones);
    return Synth()
        .Add(Tone{.seconds = seconds, .hertz = hertz})
        .Add(Tone{.seconds = seconds * 0.6f, .hertz = hertz * 2, .volume = 0.25f})
        .Add(Tone{.seconds = seconds * 0.25f, .hertz = hertz * 4, .volume = 0.1f})
        .Clip(1);
}

// Notes are in semitones and start one beat apart. A ring longer than the beat lets them overlap:
// the three notes of Chime start at 0, 0.06 and 0.12 s and each rings for 0.6 s. The Synth is
// returned unfinished, so callers can add more layers.
Synth Tune(std::initializer_list<float> notes, float beat, float ring) {
    Synth synth;
    float at = 0;
    for (const float note : notes) {
        synth.Add(Bell(note, ring), at);
        at += beat;
    }
    return synth;
}

/// Short scrapes, unevenly spread: sand and rubble.
Synth Grains(float seconds, int count, float cutoff) {
    Synth synth;
    Generator random;
    for (int i = 0; i < count; ++i) {
        synth.Add(Noise{.at = seconds * (static_cast<float>(i) + random.Float()) / static_cast<float>(count),
                        .seconds = random.Float(0.06f, 0.14f),
                        .cutoff = cutoff * random.Float(0.5f, 1.5f),
                        .volume = random.Float(0.4f, 1),
                        .envelope = {.attack = 0.012f, .decay = 3}});
    }
    return synth;
}

// Strokes are evenly spaced and the last one starts a full step before the end, so the beat
// carries on when the clip repeats. 20 strokes in 0.8 s start 0.04 s apart, and each tone lasts
// 0.08 s, so it runs into the next.
Synth Putter(float seconds, int strokes) {
    Synth synth;
    for (int i = 0; i < strokes; ++i) {
        const float at = seconds * static_cast<float>(i) / static_cast<float>(strokes);
        synth.Add(Tone{.at = at, .seconds = 0.08f, .hertz = 120, .endHertz = 80, .wave = Wave::Saw});
        synth.Add(Noise{.at = at, .seconds = 0.05f, .cutoff = 500, .volume = 0.3f});
    }
    return synth;
}

}  // namespace

const AudioClip& Click() {
    static const AudioClip clip =
        Synth().Add(Tone{.seconds = 0.06f, .hertz = 900, .endHertz = 600, .envelope = kKnock}).Clip(0.3f);
    return clip;
}

const AudioClip& Tick() {
    static const AudioClip clip = Synth().Add(Tone{.seconds = 0.035f, .hertz = 1500, .envelope = kKnock}).Clip(0.2f);
    return clip;
}

const AudioClip& Coin() {
    // The second note is five semitones higher and starts at 0.06 s, while the first still rings.
    static const AudioClip clip = Synth().Add(Bell(23, 0.09f), 0).Add(Bell(28, 0.3f), 0.06f).Clip(0.25f);
    return clip;
}

const AudioClip& Chime() {
    static const AudioClip clip = Tune({19, 24, 28}, 0.06f, 0.6f).Clip(0.35f);
    return clip;
}

const AudioClip& PowerUp() {
    // Six rising notes at 0.045 s apart: the last starts at 0.225 s, before the first has ended.
    static const AudioClip clip = Tune({7, 12, 16, 19, 24, 28}, 0.045f, 0.3f).Clip(0.35f);
    return clip;
}

const AudioClip& Wrong() {
    // Two notes, the second four semitones lower. It starts at 0.12 s, just after the first ends
    // at 0.11 s, so they stay apart.
    static const AudioClip clip =
        Synth()
            .Add(Tone{.seconds = 0.11f, .hertz = Note(-2), .wave = Wave::Triangle, .envelope = kHeld})
            .Add(Tone{.at = 0.12f, .seconds = 0.2f, .hertz = Note(-6), .wave = Wave::Triangle, .envelope = kHeld})
            .Clip(0.3f);
    return clip;
}

const AudioClip& Win() {
    // The four notes start at 0, 0.11, 0.22 and 0.33 s. The closing chord comes at 0.55 s, which
    // leaves one beat empty before it, and repeats the upper three notes together. A new beat
    // means moving the chord too.
    static const AudioClip clip = Tune({12, 16, 19, 24}, 0.11f, 0.4f)
                                      .Add(Bell(16, 0.9f), 0.55f, 0.6f)
                                      .Add(Bell(19, 0.9f), 0.55f, 0.6f)
                                      .Add(Bell(24, 0.9f), 0.55f)
                                      .Clip(0.5f);
    return clip;
}

const AudioClip& Lose() {
    // The notes fall at 0, 0.2 and 0.4 s, so the sliding tone at 0.6 s lands on the next beat. Its
    // time has to follow the beat given to Tune.
    static const AudioClip clip =
        Tune({7, 4, 1}, 0.2f, 0.35f)
            .Add(Tone{.at = 0.6f, .seconds = 0.6f, .hertz = Note(0), .endHertz = Note(-3), .wave = Wave::Triangle})
            .Clip(0.4f);
    return clip;
}

const AudioClip& Pop() {
    // The pitch shoots up from 320 to 1100 Hz; Thud below does the reverse and sinks from 170 to
    // 55 Hz.
    static const AudioClip clip = Synth().Add(Tone{.seconds = 0.09f, .hertz = 320, .endHertz = 1100}).Clip(0.4f);
    return clip;
}

const AudioClip& Thud() {
    static const AudioClip clip = Synth()
                                      .Add(Tone{.seconds = 0.2f, .hertz = 170, .endHertz = 55})
                                      .Add(Noise{.seconds = 0.07f, .cutoff = 600, .volume = 0.5f})
                                      .Clip(0.55f);
    return clip;
}

const AudioClip& Knock() {
    // The higher tone ends first, after 0.05 of the 0.09 s, and leaves only the lower one.
    static const AudioClip clip = Synth()
                                      .Add(Tone{.seconds = 0.09f, .hertz = 620, .envelope = kKnock})
                                      .Add(Tone{.seconds = 0.05f, .hertz = 1480, .volume = 0.4f, .envelope = kKnock})
                                      .Clip(0.4f);
    return clip;
}

const AudioClip& Boing() {
    // The two tones rise together but slightly out of tune, 15 Hz apart at the start and 25 Hz at
    // the end, and this beating gives the wobble.
    static const AudioClip clip = Synth()
                                      .Add(Tone{.seconds = 0.3f, .hertz = 150, .endHertz = 520, .wave = Wave::Triangle})
                                      .Add(Tone{.seconds = 0.3f, .hertz = 165, .endHertz = 545, .volume = 0.5f})
                                      .Clip(0.4f);
    return clip;
}

const AudioClip& Whoosh() {
    // The filter opens from 350 to 2200 Hz and the attack takes 0.13 of the 0.32 s, so the sound
    // swells as if it were coming nearer.
    static const AudioClip clip =
        Synth()
            .Add(Noise{.seconds = 0.32f, .cutoff = 350, .endCutoff = 2200, .envelope = {.attack = 0.13f}})
            .Clip(0.3f);
    return clip;
}

const AudioClip& Slice() {
    // Here the filter closes and the attack is short, so the noise is sharpest at the start, the
    // opposite of Whoosh.
    static const AudioClip clip =
        Synth()
            .Add(Noise{.seconds = 0.15f, .cutoff = 4500, .endCutoff = 1200, .envelope = {.attack = 0.025f}})
            .Add(Tone{.at = 0.03f, .seconds = 0.08f, .hertz = 700, .endHertz = 300, .volume = 0.5f})
            .Clip(0.35f);
    return clip;
}

const AudioClip& Splash() {
    // Pop() builds its own clip if this is its first use, so the order in which sounds are asked
    // for does not matter. A change to Pop is heard here as well.
    static const AudioClip clip =
        Synth()
            .Add(Noise{.seconds = 0.3f, .cutoff = 2500, .endCutoff = 600, .envelope = {.attack = 0.015f}})
            .Add(Pop(), 0.04f, 1.2f)
            .Add(Tone{.at = 0.13f, .seconds = 0.07f, .hertz = 550, .endHertz = 1400, .volume = 0.3f})
            .Clip(0.35f);
    return clip;
}

const AudioClip& Crumble() {
    // Thud is mixed in from the very start, so the rubble begins with a blow.
    static const AudioClip clip = Grains(0.25f, 9, 1400).Add(Thud(), 0, 1.5f).Clip(0.45f);
    return clip;
}

const AudioClip& Hit() {
    // Both layers begin together; the noise marks the impact and is gone after 0.08 s, while the
    // tone falls on to 0.14 s.
    static const AudioClip clip =
        Synth()
            .Add(Tone{.seconds = 0.14f, .hertz = 330, .endHertz = 110, .wave = Wave::Triangle})
            .Add(Noise{.seconds = 0.08f, .cutoff = 2200, .endCutoff = 700, .volume = 0.8f})
            .Clip(0.5f);
    return clip;
}

const AudioClip& Clang() {
    // The upper tones are about 1.58 and 2.76 times the lowest. Such uneven ratios sound like
    // metal, where the whole multiples in Bell sound like a clear note. The higher a tone is, the
    // sooner it ends.
    static const AudioClip clip = Synth()
                                      .Add(Tone{.seconds = 0.35f, .hertz = 740})
                                      .Add(Tone{.seconds = 0.25f, .hertz = 1170, .volume = 0.6f})
                                      .Add(Tone{.seconds = 0.15f, .hertz = 2040, .volume = 0.4f})
                                      .Clip(0.35f);
    return clip;
}

const AudioClip& Shot() {
    static const AudioClip clip =
        Synth()
            .Add(Tone{.seconds = 0.13f, .hertz = 620, .endHertz = 130, .wave = Wave::Triangle})
            .Add(Noise{.seconds = 0.06f, .cutoff = 3000, .endCutoff = 900, .volume = 0.6f})
            .Clip(0.35f);
    return clip;
}

const AudioClip& Zap() {
    // A saw wave is rich in overtones, which makes this fall harsher than the triangle wave of
    // Shot.
    static const AudioClip clip =
        Synth().Add(Tone{.seconds = 0.22f, .hertz = 1400, .endHertz = 240, .wave = Wave::Saw}).Clip(0.25f);
    return clip;
}

const AudioClip& Explosion() {
    // The noise darkens from 1600 to 90 Hz and outlasts the low tone by 0.35 s, which leaves a
    // rumble at the end.
    static const AudioClip clip = Synth()
                                      .Add(Noise{.seconds = 0.8f, .cutoff = 1600, .endCutoff = 90})
                                      .Add(Tone{.seconds = 0.45f, .hertz = 120, .endHertz = 38, .volume = 0.8f})
                                      .Clip(0.7f);
    return clip;
}

const AudioClip& DigLoop() {
    // 36 grains a second, the same density as the 9 in 0.25 s of Crumble. The length given to
    // Grains and to Loop is the same and should be changed in both.
    static const AudioClip clip = Grains(1, 36, 1100).Loop(1, 0.25f);
    return clip;
}

const AudioClip& MotorLoop() {
    // Both lengths have to agree, or the stroke at the seam would come early or late.
    static const AudioClip clip = Putter(0.8f, 20).Loop(0.8f, 0.2f);
    return clip;
}

}  // namespace Tarvo::Art::Sounds
