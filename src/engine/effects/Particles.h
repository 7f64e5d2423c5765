#pragma once

#include "engine/core/Transient.h"
#include "engine/effects/Effect.h"
#include "engine/effects/ParticleOptions.h"
#include "engine/render/DrawList.h"

namespace Tarvo {

/// An emitter and its particles. Emitters on active objects below it are part of the same effect: every operation but
/// Emit reaches them too. Deactivating the object stops it and removes its particles.
class Particles final : public Effect {
public:
    static constexpr int kMostAlive = 2000;

    explicit Particles(ParticleOptions settings = {}) : options(std::move(settings)) {}

    /// Starts over, from where the emitter is at the end of this frame; a loop that is running just goes on.
    void Play();
    /// No new particles; those in the air live out their lives.
    void Stop();
    /// Stops, and removes them too.
    void Clear();
    /// At once, from where the emitter is now: one emitter can serve many places in one frame.
    void Emit(int count);

    /// Emitting, or with particles still alive.
    bool IsPlaying() const;
    /// Of this emitter alone.
    int AliveCount() const { return Count(run_.particles); }

    /// For particles to come.
    Particles& SetColor(Color color);
    Particles& SetScale(float scale);

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    ParticleOptions options;

private:
    struct Particle {
        Vec3 position, velocity;
        Quat rotation;
        Vec3 spinAxis;
        float spin, turned;  ///< Degrees a second, and degrees.
        float size, floor, swayPhase;
        float age, lifetime;
        Color color;
    };
    struct Run {
        std::vector<Particle> particles;
        std::vector<DrawList::Copy> copies;  ///< Kept for its memory.
        bool emitting = false, burstDue = false;
        bool awaitingEnd = false;  ///< Played, and `whenDone` is still to come.
        bool settled = false;      ///< Past its first frame, before which `playOnEnable` may yet be set.
        float time = 0, owed = 0;
        Vec3 lastOrigin;
        Vec2 aim;  ///< The way that the last particle went, as a place in the unit square.
    };

    void Advance() override;
    void EmitDue(float seconds);
    void Launch(Vec3 origin);
    void Fly(Particle& particle, float seconds) const;
    Vec3 Origin() const;
    Mat4 SpaceMatrix(const View& eye) const;
    Mat4 Pose(const Particle& particle, Quat camera) const;

    Transient<Run> run_;
};

}  // namespace Tarvo
