/*
 * Builds the two things a plant can run into on the track: a shower that stands over a puddle, and
 * a trap with two jaws. Both are trigger boxes with a tag as well as a look. The water has no
 * behaviour here beyond its motion and particles, while the trap carries a Snap, which AddTrap
 * hands the jaws that it will close.
 */
#include "games/plant/scene/Fixtures.h"

#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Colliders.h"
#include "games/plant/PlantFollower.h"
#include "games/plant/PlantPlayer.h"

namespace PlantGame {
namespace {

using namespace Art;

/// Shuts for good on its first victim. An open trap would take the whole line, as each plant closed up into the gap.
class Snap final : public Component {
public:
    std::vector<Ref<Object>> jaws;

    void OnTriggerBegin(Collider& other) override {
        // A player with more than one entry in its followers passes over unharmed and leaves the
        // trap open for the line behind. Anything that is neither player nor follower is ignored
        // too.
        const Ref<PlantPlayer> player = other.Owner().Get<PlantPlayer>();
        if (player ? Count(player->followers) > 1 : !other.Owner().Get<PlantFollower>()) return;
        Audio::Play(Sounds::Clang());
        // The jaws rest at 12 degrees, so 68 more bring them to 80, almost upright against each
        // other.
        for (const Ref<Object>& jaw : jaws) Tween::TurnAboutSelf(*jaw, {0, 0, 68}, 0.1f);
        sprung_ = true;
    }

    /// Not at once: the victim may not have been told yet.
    void OnFrame() override {
        if (sprung_) Owner().Get<Collider>()->SetEnabled(false);
    }

private:
    bool sprung_ = false;
};

/// A toothed half hoop on the +x side of its hinge, which runs along z.
Model Jaw() {
    constexpr int kTeeth = 7;
    Model jaw(8);
    std::vector<Vec3> hoop;
    // Fifteen points, 180 / 14 or about 12.9 degrees apart, make the half circle. The odd ones
    // carry the teeth, which gives seven and leaves both hinge ends bare.
    for (int i = 0; i <= 2 * kTeeth; ++i) {
        const Vec3 at = Euler(0, 180.0f * static_cast<float>(i) / (2 * kTeeth), 0) * kForward * 0.75f;
        hoop.push_back(at);
        if (i % 2 == 1) jaw.Cone(0.12f, 0.01f, 0.36f, kWhite, {.at = at + kUp * 0.22f});
    }
    return jaw.Tube(hoop, std::vector(hoop.size(), 0.11f), kRed);
}

Model TrapPlate() {
    return Model(14)
        .Cylinder(0.72f, 0.06f, kSteel.Darker(0.3f), {.at = kUp * 0.03f})
        .Cylinder(0.28f, 0.16f, kRed, {.at = kUp * 0.1f})
        .Rod({0, 0.1f, -0.85f}, {0, 0.1f, 0.85f}, 0.09f, kSteel);
}

Model Puddle() {
    return Model(20)
        .Cylinder(1.05f, 0.04f, kWater, {.at = kUp * 0.03f, .scale = {1, 1, 1.25f}, .round = 0})
        .Torus(1.05f, 0.06f, kWater.Lighter(0.5f), {.at = kUp * 0.04f, .scale = {1, 1, 1.25f}})
        .Torus(0.5f, 0.025f, kWater.Lighter(0.6f), {.at = kUp * 0.05f});
}

Model Drop() {
    return Model(6).Ball(0.5f, kWhite);
}

/// Tipped to pour from its origin, with its body toward +x.
Model WateringCan() {
    const Model can = Model(12)
                          .Cylinder(0.34f, 0.62f, {kBlue, kWater}, {.at = {0.85f, -0.2f, 0}})
                          .Rod({0.6f, -0.38f, 0}, kZero, 0.06f, kWater)
                          .Cone(0.06f, 0.19f, 0.18f, kYellow, {.angles = {0, 0, 60}})
                          .Torus(0.24f, 0.045f, kYellow, {.at = {1.2f, -0.16f, 0}, .angles = {90, 0, 0}});
    return Model().Add(can, {.angles = {0, 0, 50}});
}

}  // namespace

void AddWater(Object& parent, Vec3 at) {
    Object& water = Place(parent, MeshOf<Puddle>(), at, 0, 1, {.glow = 0.25f, .gloss = 0.9f, .castsShadow = false});
    water.name = water.tag = "Water";
    // At 1.8 wide in a lane of 2, the trigger stays clear of those in neighbouring lanes.
    water.Add<BoxCollider>(Vec3{1.8f, 2, 1.8f}).SetTrigger();

    // The can's body reaches toward +x. In the right lane it is turned round, so that it hangs
    // over the track and not outside it.
    Place(water, MeshOf<WateringCan>(), kUp * 2.4f, at.x > 0 ? 180 : 0, 1, {.glow = 0.2f})
        .Add<Idle>(IdleMotion{.drift = kUp * 0.06f, .rock = {0, 0, 5}});
    // A drop starts just under the spout. At 3.6 to 4.2 a second for 0.6 seconds, its starting
    // speed carries it 2.16 to 2.52, about the height it has to fall.
    const ParticleOptions shower{
        .rate = 30,
        .looping = true,
        .playOnEnable = true,
        .offset = kUp * 2.35f,
        .direction = kDown,
        .spread = {0, 20},
        .speed = {3.6f, 4.2f},
        .lifetime = 0.6f,
        .size = 0.1f,
        .stretch = 0.04f,
        .colors = {kWater, kWater.Lighter(0.4f)},
        .mesh = MeshOf<Drop>(),
        .material = {.glow = 0.4f, .castsShadow = false},
    };
    AddParticles(water, "Shower", shower);
}

void AddTrap(Object& parent, Vec3 at) {
    Object& trap = Place(parent, MeshOf<TrapPlate>(), at);
    trap.name = trap.tag = "Trap";
    trap.Add<BoxCollider>(Vec3{0.9f, 2, 0.6f}).SetTrigger();
    auto& snap = trap.Add<Snap>();
    // One mesh serves for both jaws, as the second is turned half round. The tilt is applied to
    // each about its own hinge.
    for (const float yaw : {0.0f, 180.0f}) {
        Object& jaw = Place(trap, MeshOf<Jaw>(), kUp * 0.12f, 0, 1, {.glow = 0.2f});
        snap.jaws.emplace_back(jaw.SetLocalAngles({0, yaw, 12}));
    }
}

}  // namespace PlantGame
