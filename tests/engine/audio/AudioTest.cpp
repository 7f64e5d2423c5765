/*
 * Plays short beeps into a mixer that the tests empty by hand, then judges the stream by its
 * pitch, silence and range. Listening moves the sound forward and running frames moves the game
 * forward, so a test has to do both where it checks both.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { Audio::SetOutput(mixer); }

    std::vector<float> Listen(float seconds) {
        std::vector<float> stream(RoundToInt(seconds * AudioClip::kSampleRate));
        mixer->Fill(stream);
        return stream;
    }

    /// Over the next tenth of a second, by counting waves; 0 for silence.
    float Hertz() {
        const std::vector<float> stream = Listen(0.1f);
        float waves = 0;
        // Counts upward crossings of zero. A 500 hertz tone gives 50 in a tenth of a second, times
        // 10; one wave more or less shifts the result by 10, hence the tolerance in the tests.
        for (int i = 1; i < Count(stream); ++i) waves += stream[i - 1] <= 0 && stream[i] > 0 ? 1 : 0;
        return waves * 10;
    }

    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    AudioClip beep = Synth().Add(Tone{.seconds = 0.4f, .hertz = 500, .envelope = {.decay = 0}}).Clip();
};

TEST_F(AudioTest, PitchRaisesAndShortensASoundWhateverTheTimeScale) {
    auto& source = Scene::Add("Horn").Add<AudioSource>(beep);
    source.pitch = 2;
    source.Play();
    EXPECT_NEAR(Hertz(), 1000, 10);
    // Double pitch halves the 0.4 s beep to 0.2 s, which this and the measurement before it use
    // up.
    Listen(0.1f);
    EXPECT_EQ(Hertz(), 0);

    // With game time stopped, the source must still count its 0.2 s: playing at 0.15, finished at
    // 0.25.
    Time::SetScale(0);
    RunFor(0.15f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopFollowsItsSourceAndEndsWithIt) {
    auto& source = Scene::Add("Drill").Add<AudioSource>(beep);
    source.loop = source.playOnEnable = true;
    Frames();
    Listen(1);
    EXPECT_NEAR(Hertz(), 500, 10);

    source.SetEnabled(false);
    // Leaves the first 0.02 s after the stop out of the measurement, so a brief fade-out would not
    // count as sound.
    Listen(0.02f);
    EXPECT_EQ(Hertz(), 0);
    source.SetEnabled(true);
    EXPECT_NEAR(Hertz(), 500, 10);

    source.Owner().Destroy();
    Frames();
    Listen(0.02f);
    EXPECT_EQ(Hertz(), 0);
}

TEST_F(AudioTest, AFloodOfWildVoicesStaysInRange) {
    for (int i = 0; i < 200; ++i) Audio::Play(beep, 5);
    for (const float wild : {0.0f, -1.0f, kInfinity, std::nanf("")}) Audio::Play(beep, wild, wild);
    // This catches NaN as well, since any comparison with it is false.
    for (const float sample : Listen(0.5f)) ASSERT_LE(std::abs(sample), 1);
}

}  // namespace
}  // namespace Tarvo
