/*
 * Runs particle emitters and a trail through frames at 60 a second and checks how many particles
 * live, how long the trail is, and when an effect counts as finished. An emitter goes on playing
 * until its last particle has died, and its owner can then be destroyed or switched off. Most
 * expected numbers follow from rate, lifetime and speed.
 */
#include "engine/effects/Particles.h"
#include "engine/effects/Trail.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

class Effects : public EngineTest {
protected:
    static Particles& Emitter(ParticleOptions options) { return Scene::Add("Emitter").Add<Particles>(options); }

    /// At 6 units a second.
    void Drive(Object& object, int frames) {
        for (int i = 0; i < frames; ++i) {
            object.Move(kRight * 0.1f);
            Frames();
        }
    }
};

TEST_F(Effects, ABurstAndAStreamGiveTheirCountAndDieOut) {
    Particles& particles = Emitter({.burst = 10, .rate = 41, .duration = 0.5f, .lifetime = 1});
    // Without playOnEnable nothing may start before Play is called.
    Frames(5);
    EXPECT_FALSE(particles.IsPlaying());
    particles.Play();
    RunFor(0.9f);
    // The burst of 10 plus 41 a second for 0.5 s, which is 20.5 and so 20 whole particles. None
    // has reached its lifetime of 1 s yet.
    EXPECT_EQ(particles.AliveCount(), 30);
    RunFor(0.4f);
    // Emission ended at 0.5 s, but the last particles live until about 1.5 s: still playing at
    // 1.3, done at 1.6.
    EXPECT_TRUE(particles.IsPlaying());
    RunFor(0.3f);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Effects, ALoopPlayedEveryFrameKeepsItsRateUntilStopped) {
    Particles& particles = Emitter({.rate = 10, .looping = true, .lifetime = 1});
    for (int i = 0; i < 200; ++i) {
        // Play on a running loop must not restart it. A rate of 10 and a life of 1 s then settle
        // at 10 alive.
        particles.Play();
        Frames();
    }
    particles.Stop();
    EXPECT_NEAR(particles.AliveCount(), 10, 1);
    RunFor(1.1f);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Effects, ASpawnedEffectPlaysItsChildrenAndOutlastsThem) {
    Object& original = Scene::AddTemplate("Blast");
    original.Add<Particles>(
        ParticleOptions{.burst = 1, .playOnEnable = true, .lifetime = 0.1f, .whenDone = WhenDone::Destroy});
    // The smoke has no playOnEnable of its own; it starts because the parent's effect does. The
    // parent's particle dies at 0.1 s, but destroying the object then would cut the smoke short.
    original.AddChild("Smoke").Add<Particles>(ParticleOptions{.burst = 3, .lifetime = 1});
    const Ref<Object> blast = original.Spawn();
    RunFor(0.9f);
    // Asserted, as the next lines go through the reference.
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->Child(0).Get<Particles>()->AliveCount(), 3);
    // A copy of a playing effect does not take over its live particles.
    EXPECT_FALSE(blast->Copy().Child(0).Get<Particles>()->AliveCount());
    RunFor(0.2f);
    EXPECT_FALSE(blast);
}

TEST_F(Effects, APooledEffectPlaysOnceEachTimeItIsActivated) {
    Particles& particles = Emitter({.burst = 4, .lifetime = 0.2f, .whenDone = WhenDone::Deactivate});
    particles.options.playOnEnable = true;
    for (int round = 0; round < 3; ++round) {
        particles.Owner().SetActive(true);
        Frames(3);
        EXPECT_EQ(particles.AliveCount(), 4);
        RunFor(0.3f);
        // The 0.3 s outlasts the 0.2 s lifetime, so the effect has switched its owner off and the
        // next round can wake it again.
        EXPECT_FALSE(particles.Owner().IsActive());
    }
}

TEST_F(Effects, OnlyRealTimeParticlesAgeInAPauseAndNoneDrawOnTheRulesChance) {
    // A copy of the shared generator. If both give the same next number at the end, the particles
    // have drawn none from it.
    Generator untouched = Random();
    Particles& scaled = Emitter({.burst = 5, .playOnEnable = true});
    Particles& real = Emitter({.burst = 5, .playOnEnable = true, .realTime = true});
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(scaled.AliveCount(), 5);
    EXPECT_EQ(real.AliveCount(), 0);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(Effects, ATrailCoversItsLastSecondsAndNeverBridgesAGap) {
    Object& ball = Scene::Add("Ball");
    Trail& trail = ball.Add<Trail>(TrailOptions{.seconds = 0.5f, .spacing = 0.25f});
    Drive(ball, 100);
    // 6 units a second for 0.5 s.
    EXPECT_NEAR(trail.VisibleLength(), 3, 0.01f);

    trail.emitting = false;
    ball.Move(kUp * 100.0f);
    Frames();
    trail.emitting = true;
    Drive(ball, 10);
    // The trail reaches back 30 frames. Eleven have passed since emission stopped, so 19 old ones
    // remain, worth 1.9; the ten new frames give 0.9, as the first only sets the starting point.
    // The leap of 100 must not count.
    EXPECT_NEAR(trail.VisibleLength(), 2.8f, 0.01f);

    RunFor(0.6f);
    EXPECT_LE(trail.VisibleLength(), 0.01f);
    Drive(ball, 10);
    ball.SetActive(false);
    EXPECT_EQ(trail.VisibleLength(), 0);
}

}  // namespace
}  // namespace Tarvo
