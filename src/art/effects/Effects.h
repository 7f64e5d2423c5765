#pragma once

#include "art/Palette.h"
#include "engine/effects/Particles.h"

/// Ready effects. Each is put on a new child at the parent's origin and waits for Play. They suit a figure 1.8 tall;
/// fit one with SetScale, SetColor or its `options`.
namespace Tarvo::Art {

/// Flutters down over the whole view for some seconds, wherever the parent is and however slow game time runs.
Particles& AddConfetti(Object& parent);

/// A ball of smoke, for things that appear or vanish.
Particles& AddPuff(Object& parent, Color color = kWhite);
/// A ring along the ground, for landings.
Particles& AddDust(Object& parent, Color color = kCream);
/// A stream that is left behind by feet or wheels until it is stopped.
Particles& AddDustTrail(Object& parent, Color color = kCream);
Particles& AddSparks(Object& parent, Color color = kYellow);
/// Stars and glints, for rewards.
Particles& AddTwinkle(Object& parent, Color color = kYellow);
/// Drops thrown up from a ripple.
Particles& AddSplash(Object& parent, Color color = kWater);
/// Blobs thrown all round, for paint, juice and jelly.
Particles& AddSplat(Object& parent, Color color = kCoral);
/// Chunks that bounce on a floor `drop` below the emitter.
Particles& AddDebris(Object& parent, Color color = kWood, float drop = 0);
/// A ring that spreads round the child's y, to a radius of 2.
Particles& AddShockWave(Object& parent, Color color = kWhite);
/// Fire, smoke, sparks and a shock wave, with a radius of about 2.
Particles& AddExplosion(Object& parent);

/// For an effect of a game's own.
Particles& AddParticles(Object& parent, std::string name, ParticleOptions options);

/// Moves an effect to the top of the tree and to a place in the world, plays it, and destroys it when it is done:
/// `PlayOnceAt(AddPuff(Owner()), where)` outlives its owner.
void PlayOnceAt(Particles& effect, Vec3 position);

}  // namespace Tarvo::Art
