#include "games/draw/scene/Gunmen.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/figure/Ragdoll.h"
#include "art/motion/PopIn.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/Trail.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Emoji.h"
#include "games/draw/Bullet.h"
#include "games/draw/scene/Actor.h"
#include "games/draw/scene/Stage.h"
#include "games/draw/scene/Western.h"

namespace DrawShooterGame {
namespace {

constexpr float kBulletRadius = 0.08f;
/// The figure stands this far behind the plane of the duel, so that the gun circles in front of it.
constexpr float kFigureDepth = 0.36f;
constexpr float kTurnToCamera = 35;

Model UnitBall() {
    return Model().Ball(1, kWhite);
}

std::vector<Vec2> ReadShield(const Json& shield) {
    std::vector<Vec2> balls;
    for (const Json& ball : shield.Items()) balls.push_back(ball.Vec2());
    if (balls.empty()) shield.Reject("a shield needs at least one ball");
    return balls;
}

Object& AddBulletTemplate(Color color) {
    Object& bullet = Scene::AddTemplate("Bullet");
    bullet.Add<Body>().SetGravity(false);
    bullet.Add<SphereCollider>(kBulletRadius).SetTrigger();
    bullet.Add<Bullet>();
    bullet.Add<Trail>(TrailOptions{.width = 0.16f, .seconds = 0.18f, .colors = {{color, kWhite}}});
    bullet.AddChild("Slug")
        .SetLocalScale(Vec3(1.1f, 1.1f, 1.8f) * kBulletRadius)
        .Add<MeshView>(MeshOf<UnitBall>(), Material{.color = color, .glow = 0.6f});
    return bullet;
}

void AddGun(DrawShooter& gunman, Actor& actor, Color color) {
    gunman.rotateCenter = gunman.Owner().AddChild("Pivot", {0, 1.11f, -0.14f});
    Object& gun = gunman.Owner().AddChild("Gun").SetLayer(kLimbLayer);
    gun.Add<MeshView>(MeshOf<Revolver>(), Material{.gloss = 0.8f});
    gun.Add<BoxCollider>();
    gunman.rbGun = gun.Add<Body>().SetKinematic();
    gun.Add<FixedJoint>(actor.GunSide(Art::Bone::ForearmR).Get<Body>());
    gunman.gun = gun;
    gunman.shootPos = gun.AddChild("Muzzle", kMuzzle);
    gunman.psMuzzle = Art::AddSparks(*gunman.shootPos);
    Art::AddPuff(gunman.psMuzzle->Owner());
    gunman.psMuzzle->SetScale(0.35f);
    gunman.bulletPrefab = AddBulletTemplate(color);

    actor.sight = gun.AddChild("Sight");
    actor.sight->Add<MeshView>(MeshOf<Sight>(), Material{.color = color, .glow = 1, .castsShadow = false});
}

void AddCryingFace(DrawShooter& gunman) {
    gunman.emojiCry = gunman.Owner().AddChild("Cry", {0, 2.5f, 0});
    gunman.emojiCry->SetActive(false);
    gunman.emojiCry->Add<Sprite>(EmojiTexture("😭"), Vec2(0.7f)).facesCamera = true;
    gunman.emojiCry->Add<Art::PopIn>();
}

/// He faces the middle of the street and holds the gun in the hand that is nearer the camera.
DrawShooter& AddGunman(std::string name, Vec3 spot, const Art::Outfit& outfit) {
    const float facing = -Sign(spot.x);
    Object& root = Scene::Add(std::move(name), spot).SetAngles({0, 90 * facing, 0}).SetLayer(kStanceLayer);
    root.tag = "Player";
    root.Add<Body>().SetKinematic().FreezePosition({.z = true}).FreezeRotation();
    root.Add<AudioSource>(Art::Sounds::Shot());

    auto& gunman = root.Add<DrawShooter>();
    gunman.mainCollider = root.Add<CapsuleCollider>(0.32f, Art::kFigureHeight, kUp * (Art::kFigureHeight / 2));
    gunman.bulletSpeed = 7;
    gunman.radius = 0.55f;
    gunman.onShotForce = 18;  // The hip is a sixth of his weight.

    Art::Figure& figure = Art::AddFigure(root, outfit);
    gunman.rbHip = Art::AddRagdoll(figure).Hips();
    gunman.animator = figure.Anim();
    figure.Owner().SetLayerOfSubtree(kLimbLayer).SetLocalAngles({0, kTurnToCamera * facing, 0});
    figure.Owner().Move(kForward * kFigureDepth);

    auto& actor = root.Add<Actor>();
    actor.gunman = gunman;
    actor.figure = figure;
    actor.leftHanded = facing < 0;
    AddGun(gunman, actor, outfit.topColor);
    AddCryingFace(gunman);
    return gunman;
}

}  // namespace

Object& AddShieldBall(std::string tag, float radius, Color color) {
    Object& ball = Scene::AddTemplate("Ball").SetLocalScale(radius).SetLayer(kBallLayer);
    ball.tag = std::move(tag);
    ball.Add<MeshView>(MeshOf<UnitBall>(), Material{.color = color, .glow = 0.15f, .gloss = 0.8f});
    ball.Add<SphereCollider>(1.0f).SetBounciness(0.4f);
    return ball;
}

DrawShooter& AddSheriff(Object& pen) {
    DrawShooter& sheriff = AddGunman("Sheriff", kPlayerSpot,
                                     {.top = Art::Shirt::Jacket,
                                      .hat = Art::Hat::Cowboy,
                                      .hatColor = Art::kWood,
                                      .shoes = Art::Shoes::Boots,
                                      .shoeColor = Art::kBark});
    sheriff.shield = pen;
    sheriff.shootForce = 2;
    // After a shot his gun twirls 320 degrees in `dura` and then comes back over the bandit at a walk, for two thirds
    // of a second: slow enough that a tap 60 ms off still flies within 4 degrees, and soon enough that a steady
    // shooter breaks through the bandit's shield before the bandit breaks through his. A faster creep turns the duel
    // into a coin toss; a longer twirl leaves no time to see the gun coming.
    sheriff.rotateSpeed = 100;
    sheriff.speedRange = {60, 640};
    return sheriff;
}

DrawShooter& AddBandit() {
    DrawShooter& bandit = AddGunman("Bandit", kRivalSpot,
                                    {.top = Art::Shirt::Stripes,
                                     .topColor = Art::kRed,
                                     .hairColor = Art::kInk,
                                     .hat = Art::Hat::Cowboy,
                                     .hatColor = Art::kInk,
                                     .shoes = Art::Shoes::Boots,
                                     .shoeColor = Art::kInk,
                                     .skin = Art::kSkinTones[1],
                                     .brows = Art::Brows::Stern});
    bandit.IsAi = true;
    bandit.shootForce = 1.2f;

    // He cannot aim, so his swing does it for him. It has come down on the player by the time of the first shot, and
    // between two shots a twirl and a slow creep add up to a full turn. His uneven timing is the spread.
    constexpr float kDegreesToPlayer = 32, kCreep = 14;
    bandit.shootDelayAi = 1.4f;
    bandit.dura = 0.9f;
    const float interval = 2 * bandit.shootDelayAi;
    bandit.rotateSpeed = kDegreesToPlayer / interval;
    bandit.speedRange = {kCreep, (360 - kCreep * (interval - bandit.dura)) / bandit.dura};

    const Object& piece = AddShieldBall("EnemyShield", 0.15f, Art::kRed);
    for (const std::vector<Vec2>& balls : Assets::LoadList("draw/shields.json", ReadShield)) {
        Object& shield = Scene::AddTemplate("BanditShield").SetPosition(kRivalSpot);
        for (const Vec2& at : balls) piece.Spawn(shield).SetLocalPosition({at, 0});
        bandit.shields.emplace_back(shield);
    }
    return bandit;
}

}  // namespace DrawShooterGame
