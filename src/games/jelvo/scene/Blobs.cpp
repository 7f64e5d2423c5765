/*
 * Builds the jelly enemies, the two menu blobs and the boss, and hands them to the manager.
 * AddBlobs creates the solver first, because the mascots are placed below it. MakeJelly gives
 * templates and mascots the same soft body and label, while the "Enemy" tag, the Jelvo and the
 * voice go to the templates alone. The boss shares none of this: it is a kinematic sphere with an
 * animated look, and its burst waits for the SUCCESS phase.
 */
#include "games/jelvo/scene/Blobs.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/softbody/SoftMeshView.h"
#include "games/jelvo/scene/Jellies.h"
#include "games/jelvo/scene/Layers.h"

namespace JelvoGame {
namespace {

using namespace Art;

/// With these a bounce lasts some three seconds, and the smallest blob's still clears the cannon twice over.
constexpr float kGravity = 6;
struct BlobSize {
    float radius, bounce, pitch;
};
// Indexed by size minus 1. Larger blobs bounce harder and sound lower. Taken as an upward speed,
// 8.9 under a gravity of 6 lasts 2 * 8.9 / 6, or about 3 s.
constexpr BlobSize kSizes[] = {{0.62f, 8.3f, 1.4f}, {0.88f, 8.9f, 1.1f}, {1.18f, 9.3f, 0.85f}};

constexpr float kBossRadius = 1.55f;
constexpr Color kBossColor = Color::Hex(0xF2456B);

Material Jelly(Color color) {
    return {.color = color, .glow = 0.4f, .gloss = 1};
}

/// The sounds of a blob's bounces and of its end.
class BlobVoice final : public Component {
public:
    BlobVoice(Jelvo& blob, float pitch) : blob_(blob), pitch_(pitch) {}

    void OnContactBegin(const Contact& contact) override {
        if (contact.Other().tag == "Wall") Audio::Play(Sounds::Boing(), 0.4f, pitch_);
    }

    // Watches the hit points instead of being told of the death. Disabling itself limits the pop
    // to one, since hp stays at or below 0.
    void OnLateFrame() override {
        if (blob_->hp > 0) return;
        Audio::Play(Sounds::Pop(), 1, pitch_);
        SetEnabled(false);
    }

private:
    Ref<Jelvo> blob_;
    float pitch_;
};

/// A harmless blob that hops on the spot in the menu, and bursts when play begins.
class Mascot final : public Component {
public:
    void OnCreate() override {
        GameManager::Subscribe(*this, [this](GamePhase, GamePhase phase) {
            if (phase != GamePhase::GAME) return;
            // The splat takes its colour and place from the mascot, so it has to come before
            // Destroy.
            PlayOnceAt(AddSplat(Owner(), Owner().Get<MeshView>()->material.color), Owner().Position());
            Owner().Destroy();
        });
    }

    void OnContactBegin(const Contact&) override { Owner().Get<SoftBody>()->AddVelocity(kUp * 4.6f); }
};

// AddSoftBody must run before the Body is fetched, as nothing else here gives the blob one.
// Freezing z keeps the blob in the plane of play. The label's offset and text grow with the
// radius: 0.62 gives a text size of about 0.51, and 1.18 about 0.82.
void MakeJelly(Object& blob, float radius) {
    blob.SetLayer(kEnemies);
    // The walls' pushes do all the bouncing. Unbraked, a side wall's would shoot it across the arena in a second.
    SoftBody& body = AddSoftBody(blob, {.radius = radius, .bounciness = 0, .cruiseSpeed = 2, .braking = 9});
    blob.Get<Body>()->FreezePosition({.z = true});
    blob.Add<SoftMeshView>(body, BlobMesh()).moreMaterials = {{.glow = 0.5f, .castsShadow = false}};
    blob.AddChild("Hp", Vec3{0, -0.08f, -1.2f} * radius)
        .Add<WorldLabel>("", 0.16f + 0.56f * radius, TextStyle{.maxWidth = 140});
}

// Without the "Enemy" tag it cannot kill the cannon. Its label shows the size, as it has no hit
// points.
void AddMascot(Object& solver, Vec3 position, int size, Color color) {
    Object& mascot = solver.AddChild("Mascot", position);
    MakeJelly(mascot, kSizes[size - 1].radius);
    mascot.Get<MeshView>()->material = Jelly(color);
    mascot.GetBelow<WorldLabel>()->SetText(std::to_string(size));
    mascot.Add<Mascot>();
}

Object& AddBlobTemplate(int size) {
    const auto [radius, bounce, pitch] = kSizes[size - 1];
    Object& blob = Scene::AddTemplate("Jelvo");
    blob.tag = "Enemy";
    MakeJelly(blob, radius);

    auto& jelvo = blob.Add<Jelvo>();
    jelvo.size = size;
    jelvo.maxBounce = bounce;
    jelvo.radius = 0.6f * radius;
    jelvo.psSplat = AddSplat(blob).SetScale(1.7f * radius);
    blob.Add<BlobVoice>(jelvo, pitch);
    return blob;
}

}  // namespace

void AddBlobs(JelvoGameManager& manager) {
    manager.softBodySolver = Scene::Add("Solver").Add<SoftSolver>();
    manager.softBodySolver->gravity = kDown * kGravity;
    // Sizes are added in rising order, so the template for size s sits at index s - 1.
    for (int size = 1; size <= Count(kSizes); ++size) {
        manager.jelvoTemplates.emplace_back(AddBlobTemplate(size));
    }
    // No blue: that is the player's.
    for (const Color color : {kCoral, kOrange, Color::Hex(0x4FD14A), kViolet, Color::Hex(0xFF5CC8)}) {
        manager.materials.push_back(Jelly(color));
    }
    AddMascot(manager.softBodySolver->Owner(), {-2, 2.3f, 0.7f}, 2, kCoral);
    AddMascot(manager.softBodySolver->Owner(), {1.9f, 0.9f, 0.5f}, 1, kViolet);
}

void AddBoss(JelvoGameManager& manager) {
    constexpr Vec2 kHeights{6.8f, 8};
    // It starts at 6.8, the lower end of the range that moveRangeY receives below.
    Object& object = Scene::AddTemplate("Boss").SetLayer(kEnemies).SetPosition({0, kHeights.x, 0});
    object.tag = "Enemy";
    object.Add<Body>().SetKinematic();
    object.Add<SphereCollider>(0.9f * kBossRadius);
    object.Add<SoundOnEnable>(Sounds::Whoosh());

    static const MeshPtr king = KingJelly(kBossColor).Build();
    // The pop-in and the idle motion act on the look below the boss, so they leave the collider
    // where the boss's own movement puts it.
    Object& look = object.AddChild("Look");
    look.Add<PopIn>(0.6f, 0.05f);
    Place(look, king, kZero, 0, kBossRadius, Jelly(kWhite))
        .Add<Idle>(IdleMotion{.drift = {0, 0.12f, 0}, .rock = {0, 10, 6}, .swell = 0.03f, .seconds = 1.4f});

    auto& boss = object.Add<JelvoBoss>();
    boss.hp = 0;  // Nothing hurts it during its entrance.
    boss.moveRangeY = kHeights;
    boss.dura1.x = 1.1f;
    boss.dura2.x = 1.6f;
    manager.JelvoBoss = boss;

    Particles& burst = AddSplat(Scene::Add("BossBurst"), kBossColor).SetScale(4);
    // The burst is an object of its own, moved to wherever the boss is at that moment. On a
    // success without an active boss it stays silent.
    GameManager::Subscribe(burst, [boss = Ref(boss), burst = Ref(burst)](GamePhase, GamePhase phase) {
        if (phase != GamePhase::SUCCESS || !boss->Owner().IsActive()) return;
        burst->Owner().SetPosition(boss->Owner().Position());
        burst->Play();
        Audio::Play(Sounds::Explosion());
    });
}

}  // namespace JelvoGame
