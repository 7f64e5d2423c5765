/*
 * Starts emitters, launches their particles and moves them until they expire. Play only marks the
 * runs as started; the particles come when Advance launches what is due, moves everything, removes
 * the expired and then acts on whenDone. Emit launches at once instead. Play, Stop and Clear write
 * to the run_ of each emitter in the group, but each one advances its own.
 */
#include "engine/effects/Particles.h"

#include <utility>

#include "engine/core/Time.h"

namespace Tarvo {
namespace {

constexpr float kSwayRadiansPerSecond = 5;
constexpr float kFloorGrip = 0.7f;  ///< The share of sliding and spinning that is left after a bounce.
/// Steps by irrational shares never come back to a place, so even a small burst is round; pure chance would clump.
constexpr Vec2 kAimStride{0.618034f, 0.414214f};
constexpr float kAimJitter = 0.02f;

float Roll(Generator& chance, Between range) {
    return chance.Float(range.low, range.high);
}

/// Maps the unit square evenly to the band of the sphere that `spread` marks out round `axis`.
Vec3 DirectionAt(Vec2 place, Vec3 axis, Between spread) {
    // Equal steps of the cosine cover equal areas of a sphere, so directions don't crowd at the
    // poles. A spread of {0, 180} runs from 1 to -1, the whole sphere; {90, 90} stays at 0, a
    // ring.
    const float along = Lerp(CosDeg(spread.low), CosDeg(spread.high), place.y);
    const Vec3 aside = AngleAxis(360 * place.x, axis) * Perpendicular(axis);
    return axis * along + aside * std::sqrt(std::max(1 - along * along, 0.0f));
}

}  // namespace

void Particles::Play() {
    for (const Ref<Particles>& part : Owner().GetAllBelow<Particles>()) {
        Run& run = part->run_;
        if (run.emitting && part->options.looping) continue;
        // The burst waits for EmitDue, so it starts from where the emitter is drawn, even if it
        // moves after this call.
        run.emitting = run.burstDue = run.awaitingEnd = true;
        run.time = run.owed = 0;
    }
}

void Particles::Stop() {
    // Without this, a Stop before the first Advance would be undone by the late playOnEnable start
    // there.
    run_.settled = true;
    for (const Ref<Particles>& part : Owner().GetAllBelow<Particles>()) part->run_.emitting = false;
}

void Particles::Clear() {
    Stop();
    for (const Ref<Particles>& part : Owner().GetAllBelow<Particles>()) part->run_.particles.clear();
}

void Particles::Emit(int count) {
    const Vec3 origin = options.space == ParticleSpace::World ? Owner().Position() : kZero;
    for (int i = 0; i < count; ++i) Launch(origin);
    // An emitter that is used through Emit alone thus gets its whenDone too.
    run_.awaitingEnd = true;
}

bool Particles::IsPlaying() const {
    const auto busy = [](const Ref<Particles>& part) { return part->run_.emitting || part->AliveCount() > 0; };
    return std::ranges::any_of(Owner().GetAllBelow<Particles>(), busy);
}

Particles& Particles::SetColor(Color color) {
    for (const Ref<Particles>& part : Owner().GetAllBelow<Particles>()) part->options.colors = {color};
    return *this;
}

Particles& Particles::SetScale(float scale) {
    for (const Ref<Particles>& part : Owner().GetAllBelow<Particles>()) part->options.scale = scale;
    return *this;
}

void Particles::OnEnable() {
    Effect::OnEnable();
    if (options.playOnEnable) Play();
}

void Particles::OnDisable() {
    Effect::OnDisable();
    run_.particles.clear();
    run_.emitting = run_.awaitingEnd = false;
}

void Particles::Advance() {
    // On the first frame this catches a playOnEnable that was set after OnEnable had run. A set
    // awaitingEnd means that it has been played already, and it isn't started twice.
    if (!std::exchange(run_.settled, true) && options.playOnEnable && !run_.awaitingEnd) Play();
    const float seconds = options.realTime ? Time::RealDelta() : Time::Delta();
    // Before the flight, so new particles move and age in their first frame as well.
    if (run_.emitting) EmitDue(seconds);
    for (Particle& particle : run_.particles) Fly(particle, seconds);
    std::erase_if(run_.particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The emitter's own count comes first, as IsPlaying has to walk the objects below. Clearing
    // awaitingEnd afterwards makes the ending happen once per play.
    if (options.whenDone == WhenDone::Stay || !run_.awaitingEnd || AliveCount() > 0 || IsPlaying()) return;
    run_.awaitingEnd = false;
    if (options.whenDone == WhenDone::Destroy) {
        Owner().Destroy();
    } else {
        Owner().SetActive(false);
    }
}

void Particles::EmitDue(float seconds) {
    const Vec3 origin = Origin();
    if (std::exchange(run_.burstDue, false)) {
        // A new play must not string its stream out from the place where an earlier one ended.
        run_.lastOrigin = origin;
        // A random start, so that repeated bursts don't look alike. It may be negative; Launch
        // wraps it into the unit square.
        run_.aim = Chance().InCircle();
        for (int i = 0; i < options.burst; ++i) Launch(origin);
    }

    // Fractions carry over: a rate of 100 over 0.016 seconds owes 1.6, so one particle is launched
    // and 0.6 is kept. Without looping, only time within the duration counts: at 0.99 of 1 second,
    // a frame of 0.02 adds 0.01 seconds' worth.
    run_.owed += options.rate * (options.looping ? seconds : Clamp(options.duration - run_.time, 0, seconds));
    const int due = FloorToInt(run_.owed);
    run_.owed -= due;
    // Spread along the way that the emitter came, or a fast one would leave clumps.
    for (int i = 1; i <= due; ++i) Launch(Lerp(run_.lastOrigin, origin, static_cast<float>(i) / due));
    run_.lastOrigin = origin;

    run_.time += seconds;
    if (!options.looping) {
        // With a rate of 0 this ends emission after the first frame, when the burst is out.
        run_.emitting = options.rate > 0 && run_.time < options.duration;
    } else if (run_.time >= options.duration) {
        // The overshoot is kept, so loops don't drift: 1.01 of 1 second starts the next at 0.01.
        // The burst follows in the next frame.
        run_.time -= options.duration;
        run_.burstDue = true;
    }
}

Vec3 Particles::Origin() const {
    // In the other spaces particles are stored relative to the space itself, and Draw places them.
    return options.space == ParticleSpace::World ? Owner().DrawPosition() : kZero;
}

void Particles::Launch(Vec3 origin) {
    // Whatever exceeds the limit is dropped, not put off: EmitDue has already taken it off what is
    // owed.
    if (AliveCount() >= kMostAlive) return;
    Generator& chance = Chance();
    // Local and view particles are launched unturned, since Draw turns their whole space.
    const Quat axes = options.space == ParticleSpace::World ? Owner().Rotation() : kNoRotation;
    run_.aim = glm::fract(run_.aim + kAimStride + chance.InCircle() * kAimJitter);
    const Vec3 way = DirectionAt(run_.aim, Normalized(options.direction), options.spread);
    const Vec3 inBox = options.box * (Vec3{chance.Float(), chance.Float(), chance.Float()} - 0.5f);
    const bool tumbles = options.facing == Facing::Tumble;
    const float spin = Roll(chance, options.spin);
    // The floor is fixed at launch: an origin at height 2 with a floor of -1 and a scale of 0.5
    // puts it at 1.5. Without one it is minus infinity, which Fly never finds a particle below.
    run_.particles.push_back({
        .position = origin + axes * (options.offset + inBox + way * options.radius) * options.scale,
        .velocity = axes * way * (Roll(chance, options.speed) * options.scale),
        .rotation = tumbles ? chance.Rotation() : axes,
        .spinAxis = tumbles ? chance.OnSphere() : (options.facing == Facing::Camera ? kForward : kUp),
        .spin = chance.Chance(0.5f) ? spin : -spin,
        .turned = spin == 0 ? 0 : chance.Float(0, 360),
        .size = Roll(chance, options.size) * options.scale,
        .floor = options.floor ? origin.y + *options.floor * options.scale : -kInfinity,
        .swayPhase = chance.Float(0, 2 * kPi),
        .age = 0,
        .lifetime = Roll(chance, options.lifetime),
        .color = options.colors.empty() ? kWhite : chance.Pick(options.colors),
    });
}

void Particles::Fly(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.turned += particle.spin * seconds;
    // Dividing, rather than subtracting a share, keeps drag from reversing the flight however long
    // the frame is. Speed settles where gravity and drag cancel: 10 and 2 give 5 at a scale of 1.
    particle.velocity =
        (particle.velocity + options.gravity * (options.scale * seconds)) / (1 + options.drag * seconds);
    particle.position += particle.velocity * seconds;
    if (options.flutter > 0) {
        const float phase = particle.swayPhase + particle.age * kSwayRadiansPerSecond;
        // Sway shifts the position alone, so it neither builds up in the velocity nor tilts a
        // stretched particle.
        particle.position +=
            Vec3(std::sin(phase), 0, std::cos(phase) / 2) * (options.flutter * options.scale * seconds);
    }
    // Only falling particles bounce; one already on its way up is left alone. Landing at -10 with
    // a bounce of 0.4 leaves at 4.
    if (particle.position.y < particle.floor && particle.velocity.y < 0) {
        particle.position.y = particle.floor;
        particle.velocity *= Vec3(kFloorGrip, -options.bounce, kFloorGrip);
        particle.spin *= kFloorGrip;
    }
}

}  // namespace Tarvo
