/*
 * Builds particle effects as child objects of a given parent. The private helpers give basic
 * layers and option sets, and the public functions adjust and combine them. In a layered effect
 * the extra emitters hang below the main one, which is the one returned, so that moving its object
 * moves the whole effect. PlayOnceAt takes a built effect, cuts it loose from its parent and lets
 * it play out at a fixed spot.
 */
#include "art/effects/Effects.h"

#include "art/effects/Bits.h"

namespace Tarvo::Art {
namespace {

// The materials shared by the effects. They differ in glow and gloss, and none casts a shadow.
const Material kSmoke{.glow = 0.55f, .gloss = 0, .castsShadow = false};
const Material kBright{.glow = 1, .castsShadow = false};
const Material kWet{.glow = 0.25f, .gloss = 0.9f, .castsShadow = false};
const Material kPaper{.glow = 0.6f, .gloss = 0, .castsShadow = false};

// Factors on a particle's size from its birth to its end. Both curves finish at 0, so particles
// shrink away and do not vanish at full size. The row of ones in the second holds the full size
// until the last step.
const std::vector<float> kSwellAndShrink{0.4f, 1, 0.95f, 0.75f, 0.45f, 0};
const std::vector<float> kShrinkAtTheEnd{1, 1, 1, 1, 1, 1, 0};

// Mixes the colour with a lighter and a slightly darker one, so that a burst does not look like
// one flat patch.
std::vector<Color> ShadesOf(Color color) {
    return {color, color.Lighter(0.25f), color.Darker(0.06f)};
}

// One particle that does not move; the spreading comes from its size alone. The mesh is one unit
// across, so a width of 4 starts at 0.4 and ends at 4. The steps of the curve get smaller, which
// makes the wave slow down as it widens, and it fades out in the second half of its colours. The
// offset of 0.05 lifts it off the ground, where it would otherwise flicker.
Particles& AddWave(Object& parent, Color color, float width) {
    return AddParticles(parent, "ShockWave",
                        {.burst = 1,
                         .offset = {0, 0.05f, 0},
                         .speed = 0,
                         .lifetime = 0.45f,
                         .size = width,
                         .sizeOverLife = {0.1f, 0.5f, 0.74f, 0.88f, 0.96f, 1},
                         .colors = {color},
                         .colorOverLife = {{kWhite, kWhite, kWhite.WithAlpha(0)}},
                         .mesh = Bits::Wave(),
                         .facing = Facing::Emitter,
                         .material = {.glow = 1, .blend = Blend::Alpha, .doubleSided = true}});
}

// A single still particle, much lighter than the given colour, that is gone after 0.18 s. It is
// laid over other layers to mark their first moment.
Particles& AddFlash(Object& parent, Color color, float size) {
    return AddParticles(parent, "Flash",
                        {.burst = 1,
                         .speed = 0,
                         .lifetime = 0.18f,
                         .size = size,
                         .sizeOverLife = {0.5f, 1, 0.9f},
                         .colors = {color.Lighter(0.6f)},
                         .colorOverLife = {{kWhite, kWhite.WithAlpha(0)}}});
}

// The common base of Splash and Splat. It sets no spread, because the angle is what tells the two
// apart, so each caller has to choose one.
ParticleOptions Drops(Color color) {
    return {.burst = 22,
            .radius = 0.15f,
            .speed = {2.5f, 6},
            .lifetime = {0.45f, 0.75f},
            .gravity = {0, -16, 0},
            .size = {0.1f, 0.26f},
            .sizeOverLife = {1, 1, 0.8f, 0},
            .stretch = 0.03f,
            .colors = ShadesOf(color),
            .mesh = Bits::Ball(),
            .facing = Facing::Emitter,
            .material = kWet};
}

// The base for puffs, dust, trails and the smoke of explosions. High drag stops the burst soon
// after it starts, and the upward gravity then lets it drift up. It is returned by value, so each
// caller can alter its own copy.
ParticleOptions Smoke(Color color) {
    return {.burst = 16,
            .radius = 0.2f,
            .speed = {2.5f, 5},
            .lifetime = {0.45f, 0.7f},
            .gravity = {0, 3, 0},
            .drag = 6,
            .size = {0.5f, 0.9f},
            .sizeOverLife = kSwellAndShrink,
            .colors = {color},
            .mesh = Bits::Ball(),
            .material = kSmoke};
}

}  // namespace

// The burst of 90 is followed by 45 a second for 2.5 s, about 200 slips in all. Offset, sizes and
// speeds are measured in the view and not in the world, which is why they are so small.
Particles& AddConfetti(Object& parent) {
    // Thrown down from above the top edge at very different speeds, so that the view fills at once.
    return AddParticles(parent, "Confetti",
                        {.burst = 90,
                         .rate = 45,
                         .duration = 2.5f,
                         .offset = {0, 1.1f, 0},
                         .box = {1.5f, 0.1f, 0},
                         .direction = kDown,
                         .spread = {0, 8},
                         .speed = {0, 2.6f},
                         .lifetime = 5,
                         .gravity = {0, -1.05f, 0},
                         .drag = 2.4f,
                         .flutter = 0.14f,
                         .spin = {200, 520},
                         .size = {0.028f, 0.048f},
                         .colors = {kToyColors.begin(), kToyColors.end()},
                         .mesh = Bits::Paper(),
                         .facing = Facing::Tumble,
                         .material = kPaper,
                         .space = ParticleSpace::View,
                         .realTime = true});
}

Particles& AddPuff(Object& parent, Color color) {
    return AddParticles(parent, "Puff", Smoke(color));
}

// A spread of 80 to 88 degrees sends the smoke out almost at right angles to the emitter's
// direction, so it forms a low ring and not a ball.
Particles& AddDust(Object& parent, Color color) {
    ParticleOptions dust = Smoke(color);
    dust.radius = 0.3f;
    dust.spread = {80, 88};
    dust.speed = {3.5f, 5};
    dust.size = {0.3f, 0.55f};
    return AddParticles(parent, "Dust", dust);
}

// The burst has to be cleared, or the 16 particles of Smoke would come out as a clump at the
// start. At 28 a second, with lives of 0.45 to 0.7 s, about 13 to 20 are in the air at a time.
Particles& AddDustTrail(Object& parent, Color color) {
    ParticleOptions dust = Smoke(color);
    dust.burst = 0;
    dust.rate = 28;
    dust.looping = true;
    dust.spread = {0, 80};
    dust.speed = {0.5f, 1.5f};
    dust.size = {0.2f, 0.42f};
    return AddParticles(parent, "DustTrail", dust);
}

// Short, fast streaks with a flash over them. The third colour keeps its red and loses a quarter
// of its green and blue, so it is a warmer shade of the one given.
Particles& AddSparks(Object& parent, Color color) {
    Particles& sparks = AddParticles(parent, "Sparks",
                                     {.burst = 20,
                                      .radius = 0.1f,
                                      .speed = {4, 10},
                                      .lifetime = {0.25f, 0.5f},
                                      .gravity = {0, -9, 0},
                                      .drag = 4,
                                      .size = {0.08f, 0.13f},
                                      .sizeOverLife = {1, 0.9f, 0},
                                      .stretch = 0.07f,
                                      .colors = {color, color.Lighter(0.5f), color * Color{1, 0.75f, 0.75f}},
                                      .mesh = Bits::Ball(),
                                      .facing = Facing::Emitter,
                                      .material = kBright});
    AddFlash(sparks.Owner(), color, 1.4f);
    return sparks;
}

Particles& AddTwinkle(Object& parent, Color color) {
    Particles& stars = AddParticles(parent, "Twinkle",
                                    {.burst = 9,
                                     .radius = 0.2f,
                                     .speed = {3, 5.5f},
                                     .lifetime = {0.55f, 0.85f},
                                     .gravity = {0, 1.5f, 0},
                                     .drag = 5,
                                     .spin = {90, 260},
                                     .size = {0.28f, 0.48f},
                                     .sizeOverLife = kSwellAndShrink,
                                     .colors = ShadesOf(color),
                                     .mesh = Bits::Star(),
                                     .material = kBright});
    // Glints go on appearing after the stars have burst: 3 at once and then 22 a second for 0.45
    // s, about 10 more. They set no colour of their own.
    AddParticles(stars.Owner(), "Glints",
                 {.burst = 3,
                  .rate = 22,
                  .duration = 0.45f,
                  .radius = 0.75f,
                  .speed = {0.2f, 0.8f},
                  .lifetime = 0.35f,
                  .size = {0.25f, 0.5f},
                  .sizeOverLife = {0, 1, 0.5f, 0},
                  .mesh = Bits::Glint(),
                  .material = kBright});
    AddFlash(stars.Owner(), color, 1.8f);
    return stars;
}

// The narrow spread of 5 to 32 degrees throws the drops up as a crown, faster than the base does,
// while the wave runs out beneath them.
Particles& AddSplash(Object& parent, Color color) {
    ParticleOptions drops = Drops(color.Lighter(0.15f));
    drops.spread = {5, 32};
    drops.speed = {3.5f, 7};
    Particles& splash = AddParticles(parent, "Splash", drops);
    AddWave(splash.Owner(), color.Lighter(0.6f), 2.2f);
    return splash;
}

// The spread goes past 90 degrees, so some drops fly backwards and the burst looks like something
// squashed, not a fountain. The short-lived blobs fill its centre.
Particles& AddSplat(Object& parent, Color color) {
    ParticleOptions drops = Drops(color);
    drops.spread = {0, 115};
    Particles& splat = AddParticles(parent, "Splat", drops);
    AddParticles(splat.Owner(), "Blob",
                 {.burst = 7,
                  .radius = 0.12f,
                  .speed = {1, 2.5f},
                  .lifetime = 0.3f,
                  .drag = 5,
                  .size = {0.35f, 0.6f},
                  .sizeOverLife = kSwellAndShrink,
                  .colors = {color},
                  .mesh = Bits::Ball(),
                  .material = kWet});
    return splat;
}

// `drop` is the emitter's height above the ground. The floor is measured from the emitter, so a
// drop of 1.5 puts it at -1.42. The 0.08 is about half a chunk's thickness, which keeps the pieces
// from sinking in. They shrink only at the very end, so they are seen lying there first.
Particles& AddDebris(Object& parent, Color color, float drop) {
    return AddParticles(parent, "Debris",
                        {.burst = 14,
                         .radius = 0.25f,
                         .spread = {5, 55},
                         .speed = {3, 6.5f},
                         .lifetime = {1, 1.5f},
                         .gravity = {0, -18, 0},
                         .spin = {150, 600},
                         .floor = 0.08f - drop,
                         .size = {0.14f, 0.34f},
                         .sizeOverLife = kShrinkAtTheEnd,
                         .colors = ShadesOf(color),
                         .mesh = Bits::Chunk(),
                         .facing = Facing::Tumble});
}

// The wave by itself, 4 across at its widest.
Particles& AddShockWave(Object& parent, Color color) {
    return AddWave(parent, color, 4);
}

// Layers of fire, smoke, sparks, flash and wave, built around the fire, whose object carries the
// others. Lasting longer from one layer to the next, they read as flash, then fire, then smoke.
Particles& AddExplosion(Object& parent) {
    Particles& fire = AddParticles(parent, "Explosion",
                                   {.burst = 18,
                                    .radius = 0.25f,
                                    .speed = {3, 8},
                                    .lifetime = {0.35f, 0.6f},
                                    .gravity = {0, 5, 0},
                                    .drag = 7,
                                    .size = {0.8f, 1.5f},
                                    .sizeOverLife = kSwellAndShrink,
                                    .colorOverLife = {{kYellow.Lighter(0.7f), kYellow, kOrange, kRed}},
                                    .mesh = Bits::Ball(),
                                    .material = {.glow = 0.75f, .gloss = 0, .castsShadow = false}});

    // The smoke begins at size 0 and lives 0.8 to 1.2 s against 0.35 to 0.6 s for the fire, so it
    // grows while the fire dies. It starts darker and clears to its own colour.
    ParticleOptions smoke = Smoke(kStone.Lighter(0.5f));
    smoke.spread = {0, 100};
    smoke.speed = {4, 8};
    smoke.lifetime = {0.8f, 1.2f};
    smoke.gravity = {0, 8, 0};
    smoke.size = {0.6f, 1.1f};
    smoke.sizeOverLife = {0, 0.5f, 1, 0.85f, 0.5f, 0};
    smoke.colorOverLife = {{kWhite.Darker(0.35f), kWhite}};
    AddParticles(fire.Owner(), "Smoke", smoke);

    // AddSparks brings its own small flash, so the explosion has two. The options are changed
    // after the emitter is made, which has to happen before the effect plays. The speeds are about
    // double the usual ones, so that the sparks outrun the fire.
    Particles& sparks = AddSparks(fire.Owner());
    sparks.options.speed = {9, 18};
    sparks.options.size = {0.1f, 0.16f};
    AddFlash(fire.Owner(), kYellow, 5);
    AddWave(fire.Owner(), kCream, 5.5f);
    return fire;
}

// Each emitter gets a child object of its own, so it can be posed and removed by itself and can
// carry further layers.
Particles& AddParticles(Object& parent, std::string name, ParticleOptions options) {
    return parent.AddChild(std::move(name)).Add<Particles>(std::move(options));
}

// Detaching comes first, so that the position is meant in the scene and the effect outlives or
// stays behind its old parent. It keeps its own turn and scale but drops those of the parent. It
// destroys itself when done, so the reference must not be kept, and each playing needs a newly
// built effect.
void PlayOnceAt(Particles& effect, Vec3 position) {
    effect.Owner().SetParent(nullptr, Keep::LocalPose);
    effect.Owner().SetPosition(position);
    effect.options.whenDone = WhenDone::Destroy;
    effect.Play();
}

}  // namespace Tarvo::Art
