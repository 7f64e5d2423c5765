/*
 * Assembles the playable scene in code: collision rules, pooled objects, arena, hero, horde,
 * cameras, cues and panels. BuildScene calls one function for each part, and the hero made on the
 * way is passed on to the later ones, which read his fields or follow him. Templates are prepared
 * once and handed to the pool or the horde instead of being placed in the scene. Two small
 * components here watch the game state each frame, one to calm the hero during a pause and one to
 * clear away damage numbers.
 */
#include "games/hero/scene/HeroScene.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Assets.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/WorldLabel.h"
#include "games/hero/EnemyManager.h"
#include "games/hero/Pooled.h"
#include "games/hero/ZorGameManager.h"
#include "games/hero/ZorPickup.h"
#include "games/hero/scene/Arsenal.h"
#include "games/hero/scene/Glade.h"
#include "games/hero/scene/HeroPanels.h"
#include "games/hero/scene/HurtFlash.h"
#include "games/hero/scene/Layers.h"
#include "games/hero/scene/Monsters.h"

namespace HeroGame {
namespace {

/// The walker is switched off for a pick in mid-stride; this keeps the hero from running on the spot meanwhile.
class RestWhilePaused final : public Component {
public:
    void OnFrame() override {
        if (!ZorGameManager::IsPaused()) return;
        // The animator is used without a null check, so this component must sit on the object that
        // holds it, which is the figure and not the hero's root. The speed is reset too, so that
        // the idle clip plays at its normal pace.
        Animator& animator = *Owner().Get<Animator>();
        animator.SetBool("walk", false);
        animator.speed = 1;
    }
};

/// Blows that land after the hero's fall would strew numbers over the result.
class GoneAfterPlay final : public Component {
public:
    void OnLateFrame() override {
        // Switches the popup off instead of destroying it, since popups are pooled.
        if (!GameManager::IsPhase(GamePhase::GAME)) Owner().SetActive(false);
    }
};

// First turns off all 28 pairs among the seven layers, including each layer with itself, then
// allows the few that matter. Starting `b` at `a` visits each pair once. The loops rely on the
// layer numbers running without gaps from ground to pickup, so a new layer has to lie between
// those two or the bounds must change. Enemies do not meet each other or the border, which lets
// the horde overlap and walk in between the stones.
void SetUpLayers() {
    for (int a = kGroundLayer; a <= kPickupLayer; ++a) {
        for (int b = a; b <= kPickupLayer; ++b) Physics::SetLayersCollide(a, b, false);
    }
    for (const int layer : {kObstacleLayer, kBorderLayer, kEnemyLayer})
        Physics::SetLayersCollide(kHeroLayer, layer, true);
    for (const int layer : {kObstacleLayer, kSkillLayer}) Physics::SetLayersCollide(kEnemyLayer, layer, true);
}

Object& AddPopupTemplate(Color color, float height, const AudioClip& sound, float volume) {
    Object& popup = Scene::AddTemplate("Popup").SetLocalScale(0.1f);
    popup.Add<WorldLabel>("", height, TextStyle{.color = color, .outline = 0.11f}).onTop = true;
    popup.Add<Art::SoundOnEnable>(sound, volume);
    popup.Add<GoneAfterPlay>();
    return popup;
}

/// Plainer than the art kit's, since hundreds may lie about.
Model Gem() {
    return Model().Lathe({{0, -0.5f}, {0.42f, 0.05f}, {0.26f, 0.35f}, {0, 0.35f}},
                         {Color::Hex(0x2F6BFF), Color::Hex(0x4FD2FF)}, {.sides = 5, .faceted = true});
}

Object& AddDropTemplate(ZorPickup::Type type, const MeshPtr& mesh, float value) {
    Object& drop = Scene::AddTemplate(type == ZorPickup::Type::Coin ? "Coin" : "Gem").SetLayer(kPickupLayer);
    // The pickup layer collides with nothing, so drops are found through the hero's `pickupLayer`
    // mask and not by touch.
    drop.Add<SphereCollider>(0.3f).SetTrigger();
    auto& pickup = drop.Add<ZorPickup>();
    pickup.type = type;
    pickup.value = value;
    pickup.speed = 14;
    // The mesh is a child of the drop, so spinning and bobbing leave the collider where it is.
    Art::Place(drop, mesh, kDown * 0.45f, 0, 0.8f, Art::kPickupLook)
        .Add<Art::Idle>(Art::IdleMotion{.drift = kUp * 0.08f, .spin = kUp * 140.0f});
    return drop;
}

void AddPool() {
    Object& death = Scene::AddTemplate("Death");
    // Pooled effects are switched on again and again, so both the puff and the sound start on
    // enable and not on creation.
    Art::AddPuff(death).SetScale(0.8f).options.playOnEnable = true;
    death.Add<Art::SoundOnEnable>(Art::Sounds::Pop(), 0.5f);

    Scene::Add("GoPool")
        .Add<GoPool>()
        .Stock(kEnemyPopup, AddPopupTemplate(kWhite, 0.42f, Art::Sounds::Knock(), 0.25f), 16)
        .Stock(kHeroPopup, AddPopupTemplate(Art::kRed, 0.6f, Art::Sounds::Hit(), 1), 3)
        .Stock(kDeathEffect, death, 8)
        .Stock(kCoinDrop, AddDropTemplate(ZorPickup::Type::Coin, MeshOf<Art::Coin>(), 1), 8)
        .Stock(kGemDrop, AddDropTemplate(ZorPickup::Type::Exp, MeshOf<Gem>(), 0), 32);
}

/// Hangs from the shoulders.
Model Cape() {
    // The origin lies just below the top edge, so when the cape rocks, the hem 0.68 below it
    // swings wide while the shoulders hardly move.
    const Outline cloth = Outlines::Rounded({{-0.2f, 0.1f}, {0.2f, 0.1f}, {0.38f, -0.68f}, {-0.38f, -0.68f}}, 0.08f);
    return Model().Extrude(cloth, 0.05f, {Art::kGold.Darker(0.1f), Art::kYellow}, {.angles = {20, 0, 0}});
}

Model Plume() {
    const std::vector<Vec3> curve =
        Shapes::Curve({{0, 0.03f, 0.12f}, {0, 0.2f, -0.02f}, {0, 0.18f, -0.24f}, {0, 0, -0.4f}});
    return Model().Tube(curve, {0.05f, 0.11f, 0.09f, 0.03f}, Art::kCream);
}

Art::Figure& AddKnight(Object& hero) {
    // Built once and shared by later calls. The throw is an overlay limited to the upper body, so
    // the legs keep running while the sword arm swings, and the death clip is held instead of
    // returning to idle.
    static const StateMachinePtr moves =
        StateMachine("Idle", Art::Clips::Idle())
            .While("walk", Art::Clips::Run())
            .Overlay("throw", Art::Clips::Throw().Lasting(0.35f).Only(Art::UpperBody()))
            .Hold("Die", Art::Clips::Die())
            .Build();
    const Art::Outfit outfit{.top = Art::Shirt::Armor,
                             .topColor = Art::kBlue,
                             .hat = Art::Hat::Helmet,
                             .hatColor = Art::kBlue,
                             .shoes = Art::Shoes::Boots,
                             .shoeColor = Art::kBark,
                             .trim = Art::kGold};
    Art::Figure& figure = Art::AddFigure(hero, outfit, moves);
    // Only the figure is scaled, not the hero's root, so the collider radii stay as written.
    figure.Owner().SetLocalScale(1.25f).Add<RestWhilePaused>();
    Art::Place(figure.SocketAt(Art::Socket::Head), MeshOf<Plume>());
    Art::Place(figure.SocketAt(Art::Socket::Back), MeshOf<Cape>(), kBack * 0.04f)
        .Add<Art::Idle>(Art::IdleMotion{.rock = {7, 0, 2}, .seconds = 0.7f});
    return figure;
}

Zorero& AddHero() {
    // Turned to face the cameras, which look along positive z with only a downward pitch.
    Object& object = Scene::Add("Hero").SetLocalAngles({0, 180, 0}).SetLayer(kHeroLayer);
    auto& hero = object.Add<Zorero>();
    hero.upgradesConfig = UpgradesConfig::Read(Assets::LoadJson("hero/skills.json"));
    hero.maxHp = 100;
    hero.detectRadius = 7;
    hero.pickupRadius = 2.8f;
    hero.enemyLayer = Physics::LayerBits(kEnemyLayer);
    hero.pickupLayer = Physics::LayerBits(kPickupLayer);

    // With gravity off and height frozen the hero glides on a plane and needs no contact with the
    // ground. Freezing rotation keeps collisions from spinning him.
    object.Add<Body>().SetGravity(false).FreezePosition({.y = true}).FreezeRotation();
    // The trigger is slightly larger than the solid sphere below, so it overlaps things before the
    // solid one is stopped by them.
    object.Add<SphereCollider>(0.4f, kUp).SetTrigger();
    object.Add<SphereCollider>(0.35f, kUp).SetFriction(0);
    object.Add<HurtFlash>(hero);

    Art::Figure& knight = AddKnight(object);
    auto& walker = object.Add<SlideMoveTopDown>();
    // Only colliders hold the hero back. The navigation mesh runs on past the stones, so it could
    // not keep him inside the ring.
    walker.useNavMesh = false;
    walker.dashSpeed = 4.3f;
    walker.minDist = walker.maxDist = 110;
    walker.animator = knight.Anim();
    // Comes after AddKnight because the sword needs the figure's hand socket and its animator.
    AddSkills(hero, knight.SocketAt(Art::Socket::RightHand), knight.Anim());
    return hero;
}

void AddHorde(Zorero& hero) {
    auto& horde = Scene::Add("EnemyManager").Add<EnemyManager>();
    horde.enemyTemplate = AddEnemyTemplate();
    horde.bossTemplate = AddBossTemplate();
    horde.player = hero.Owner();
    horde.distance = {14, 17};
    horde.spawnDelay = 0.38f;
    // Every hundred kills the horde gets tougher; the hero's picks keep up for two to four minutes.
    horde.hpDef = {10, 23};
    horde.damageDef = {6, 8};
    horde.expDef = {2.6f, 1.6f};
}

/// High over the fight, and close on the hero before and after it.
void AddCameras(ZorGameManager& manager) {
    const auto addRig = [&](std::string name, float pitch, float distance) -> CameraRig& {
        auto& rig = Scene::Add(std::move(name)).SetLocalAngles({pitch, 0, 0}).Add<CameraRig>();
        rig.follow = manager.hero->Owner();
        // Steps back from a point 1 above the hero along the rig's own view, so the pitch must be
        // set before Forward is read. At pitch 52 and distance 29 the camera ends up about 23.9
        // high and 17.9 behind.
        rig.offset = kUp - rig.Owner().Forward() * distance;
        rig.fieldOfView = 40;
        return rig;
    };
    CameraRig& play = addRig("PlayCamera", 52, 29);
    CameraRig& close = addRig("CloseCamera", 30, 15);
    manager.vcams = {play, close};
    // Only the close rig is switched, off for the fight and on in other phases. The play rig stays
    // enabled throughout.
    GameManager::Subscribe(
        close, [close = Ref(close)](GamePhase, GamePhase phase) { close->SetEnabled(phase != GamePhase::GAME); });
}

void AddCues(Zorero& zorero) {
    const Ref<Zorero> hero = zorero;
    Object& cues = hero->Owner().AddChild("Cues", kUp);
    const Ref<Particles> twinkle = Art::AddTwinkle(cues);
    cues.Add<Art::OnRise>([hero] { return hero->exp; }, [](float) { Audio::Play(Art::Sounds::Tick(), 0.7f, 1.5f); });
    cues.Add<Art::OnRise>([hero] { return static_cast<float>(hero->level); },
                          [twinkle](float) {
                              Audio::Play(Art::Sounds::PowerUp());
                              twinkle->Play();
                          });
    // Watches negated hit points, because a loss then counts as a rise: falling from 100 to 90
    // goes from -100 to -90. Healing goes the other way and does not shake the camera.
    cues.Add<Art::OnRise>(
        [hero] { return -hero->hp; },
        [](float) { Tween::ShakePosition(CameraRig::Live()->Owner(), Vec3(0.15f), 0.2f, {.vibrato = 25}); });
}

}  // namespace

// The order matters. `manager.hero` is set before AddCameras, which reads it to aim both rigs, and
// the panels come after AddHero, which loads the config that the skill bar is built from.
void BuildScene() {
    auto& manager = Scene::Add("ZorGameManager").Add<ZorGameManager>();
    SetUpLayers();
    AddPool();
    AddGlade();
    Zorero& hero = AddHero();
    manager.hero = hero;
    AddHorde(hero);
    AddCameras(manager);
    AddCues(hero);
    AddHeroPanels(hero);
}

}  // namespace HeroGame
