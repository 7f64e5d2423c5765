/*
 * Makes the templates of the coin and the freeze pickup and hands them to the pool and the
 * manager. Both share a ball-shaped body held in the plane of play, with the visible model as a
 * child that `Idle` animates. The coin also carries a `CoinGuise`, which swaps its looks and
 * physics according to where it hangs in the scene tree.
 */
#include "games/jelvo/scene/Pickups.h"

#include "art/Props.h"
#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "art/panels/Layout.h"
#include "framework/ui/InGameUI.h"
#include "games/jelvo/UpgradeItem.h"
#include "games/jelvo/scene/Layers.h"

namespace JelvoGame {
namespace {

using namespace Art;

constexpr float kCoinRadius = 0.32f;
constexpr float kFlakeRadius = 0.55f;

/// One pool serves the arena and the HUD: under the HUD a coin is a picture, and elsewhere a thing that falls.
class CoinGuise final : public Component {
public:
    CoinGuise(Object& model, Object& picture) : model_(model), picture_(picture) {}

    void OnLateFrame() override {
        // The parent decides, so whoever moves a coin under the HUD need not tell it. The
        // picture's active state doubles as the memory of the last guise, and nothing is touched
        // until the two differ. In flight the body is kinematic and without collisions, so that
        // physics can't pull the picture off its course.
        const bool flying = static_cast<bool>(Owner().GetAbove<InGameUI>());
        if (flying == picture_->IsActive()) return;
        picture_->SetActive(flying);
        model_->SetActive(!flying);
        Owner().Get<Body>()->SetKinematic(flying).SetDetectsCollisions(!flying);
    }

private:
    Ref<Object> model_, picture_;
};

void AddTumblingBall(Object& object, float radius, float bounciness) {
    object.Add<SphereCollider>(radius).SetBounciness(bounciness);
    // Frozen in z to stay in the plane of play, and in rotation because the turning seen on screen
    // is done by the model alone.
    object.Add<Body>().FreezePosition({.z = true}).FreezeRotation();
}

Object& AddCoinTemplate() {
    Object& coin = Scene::AddTemplate("Coin").SetLayer(kLoose);
    coin.tag = "Coin";
    AddTumblingBall(coin, kCoinRadius, 0.45f);
    Object& model = Place(coin, MeshOf<Coin>(), kZero, 0, 2 * kCoinRadius, kPickupLook);
    model.Add<Idle>(IdleMotion{.spin = {0, 200, 0}});
    coin.Add<CoinGuise>(model, Hidden(Ui::AddIcon(coin, {}, kCoinEmoji, 80)).Owner());
    return coin;
}

Model Snowflake() {
    const Model flake = Model(6)
                            .Rod(kZero, {0.75f, 0, 0}, 0.07f, kWhite)
                            .Rod({0.42f, 0, 0}, {0.6f, 0, 0.2f}, 0.055f, kWhite)
                            .Rod({0.42f, 0, 0}, {0.6f, 0, -0.2f}, 0.055f, kWhite)
                            .Around(6);
    // The arms are laid out flat round the y axis and tipped upright along with the disc. The
    // disc's front is at z = -0.2, so arms centred on -0.22 stand out from it.
    return Model(Shapes::kHigh)
        .Cylinder(1, 0.4f, Color::Hex(0x2FB4F2), {.angles = {90, 0, 0}, .round = 0.18f})
        .Torus(1, 0.1f, kWhite, {.angles = {90, 0, 0}})
        .Add(flake, {.at = {0, 0, -0.22f}, .angles = {90, 0, 0}});
}

Object& AddFreezeTemplate() {
    Object& item = Scene::AddTemplate("Freeze").SetLayer(kPickups);
    AddTumblingBall(item, kFlakeRadius, 0.8f);
    item.Get<Collider>()->SetFriction(0);
    // Kinematic from the start, so neither gravity nor knocks move it in that state; drag, bounce
    // and the lack of friction matter once it is released.
    item.Get<Body>()->SetKinematic().SetDrag(0.3f);
    item.Add<UpgradeItem>();
    // The disc has radius 1, so scaling it by the collider's radius makes the two match.
    Place(item, MeshOf<Snowflake>(), kZero, 0, kFlakeRadius, kPickupLook)
        .Add<Idle>(IdleMotion{.swell = 0.08f, .spin = {0, 0, 90}, .seconds = 0.6f});
    AddParticles(item, "Glitter",
                 {.rate = 18,
                  .looping = true,
                  .playOnEnable = true,
                  .radius = kFlakeRadius,
                  .speed = 0.4f,
                  .lifetime = 0.6f,
                  .size = {0.25f, 0.45f},
                  .sizeOverLife = {1, 0},
                  .colors = {kWhite, kWater},
                  .mesh = Bits::Glint(),
                  .material = {.glow = 1, .castsShadow = false}});
    return item;
}

}  // namespace

void AddPickups(JelvoGameManager& manager, GoPool& pool) {
    pool.Stock(Jelvo::kPooledCoin, AddCoinTemplate(), 12);
    pool.dura = 0.85f;  // Just over a coin's flight to the counter.
    manager.items = {AddFreezeTemplate()};
}

}  // namespace JelvoGame
