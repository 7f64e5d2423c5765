/*
 * Assembles the bullet template, the player, the loose plants and the weeds. A plant is a root
 * with a trigger and one child per growth stage, and a stage that can fight has a further child
 * with the PlantFighter. That child's body stays dormant until StartBattle detaches it. The bullet
 * template must be made first, since AddPlayer and AddLoosePlant pass it on to their flower
 * stages.
 */
#include "games/plant/scene/Cast.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Trail.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "gameplay/movers/SlideMoveSimple.h"
#include "games/plant/PlantBullet.h"
#include "games/plant/PlantFighter.h"
#include "games/plant/PlantFollower.h"
#include "games/plant/scene/Manner.h"
#include "games/plant/scene/Species.h"

namespace PlantGame {
namespace {

constexpr Color kTerracotta = Color::Hex(0xF2935C);
constexpr Color kWeedPot = Color::Hex(0x5B4A78);
// Centre of the battle spheres, which with radius 0.42 span heights from 0.98 to 1.82. The muzzle,
// at 1.4 + 0.15 = 1.55, fires within that span.
constexpr float kChestHeight = 1.4f;

Model Pip() {
    return Model(Shapes::kLow).Ball(0.17f, Art::kGold);
}

/// A slippery ball that slides on the level, so that a crowd flows round whatever stands or lies in its way.
Collider& AddBattleBody(PlantCombatant& combatant, Color sap) {
    Object& object = combatant.Owner();
    // Height and rotation are frozen, so only code turns a combatant and knocks cannot lift it. It
    // is kept awake because Clash depends on contact reports for as long as two bodies press
    // together.
    object.Add<Body>().SetGravity(false).SetDrag(4).FreezeRotation().FreezePosition({.y = true}).SetCanSleep(false);

    Particles& splat = Art::AddSplat(object, sap);
    splat.SetScale(0.6f);
    splat.Owner().SetLocalPosition(kUp * kChestHeight);
    // Negated so that a loss reads as a rise: going from 4 hp to 3 takes the value from -4 to -3
    // and sets off the splat and the sound.
    object.Add<Art::OnRise>([hurt = Ref(combatant)] { return static_cast<float>(-hurt->hp); },
                            [splat = Ref(splat)](float) {
                                splat->Play();
                                Audio::Play(Art::Sounds::Hit(), 0.6f);
                            });
    return object.Add<SphereCollider>(0.42f).SetCenter(kUp * kChestHeight).SetFriction(0);
}

Animator& AddFriendlyLook(Object& parent, Species species, Color pot) {
    Animator& animator = AddLook(parent, species, pot);
    // SUCCESS is the phase in which the plants' side has won; weeds get FAILURE in the same place.
    animator.Owner().Add<Manner>(GamePhase::SUCCESS);
    return animator;
}

Object& AddSeedStage(Object& plant, Color pot, bool waiting) {
    Object& stage = plant.AddChild("Seed");
    AddFriendlyLook(stage, Species::Seed, pot).Owner().Get<Manner>()->waiting = waiting;
    return stage;
}

Object& AddHiddenStage(Object& plant, const char* name) {
    Object& stage = plant.AddChild(name);
    // Switched off before the sound and the twinkle are added, so that they wait for ShowStage to
    // switch the stage on.
    stage.SetActive(false);
    stage.Add<Art::SoundOnEnable>(Art::Sounds::Splash(), 0.5f);
    Particles& twinkle = Art::AddTwinkle(stage);
    twinkle.options.playOnEnable = true;
    twinkle.Owner().SetLocalPosition(kUp);
    return stage;
}

Object& AddSproutStage(Object& plant, Color pot) {
    Object& stage = AddHiddenStage(plant, "Sprout");
    AddFriendlyLook(stage, Species::Sprout, pot);
    return stage;
}

PlantFighter& AddFighter(Object& stage, Species species, Color pot) {
    // The depth matters: StartBattle takes the parent's parent as the plant to leave behind, so
    // the fighter must sit directly below its stage and the stage directly below the plant.
    auto& fighter = stage.AddChild("Fighter").Add<PlantFighter>();
    fighter.animator = AddFriendlyLook(fighter.Owner(), species, pot);
    // Collider off here and body kinematic below, so the rider neither bumps into things nor
    // drifts off its plant. StartBattle undoes both.
    AddBattleBody(fighter, Art::kLeaf).SetEnabled(false);
    fighter.Owner().Get<Body>()->SetKinematic();
    return fighter;
}

Object& AddCactusStage(Object& plant, Color pot) {
    Object& stage = AddHiddenStage(plant, "Cactus");
    PlantFighter& fighter = AddFighter(stage, Species::Cactus, pot);
    fighter.hp = 4;
    fighter.moveSpeed = 1.2f;
    return stage;
}

Object& AddFlowerStage(Object& plant, Color pot, Object& bullet) {
    Object& stage = AddHiddenStage(plant, "Flower");
    PlantFighter& fighter = AddFighter(stage, Species::Flower, pot);
    fighter.hp = 3;
    fighter.isShooter = true;
    fighter.shootDelay = 0.8f;
    fighter.bulletPrefab = bullet;
    fighter.shootPos = fighter.Owner().AddChild("Muzzle", {0, kChestHeight + 0.15f, 0.3f});
    // Rooted, so that fallen flowers always leave room for a weed to pass between them.
    fighter.Owner().Get<Body>()->FreezePosition();
    return stage;
}

void AddFeeler(Object& plant, float radius) {
    // Kinematic, because code sets the plant's position; the trigger only reports touches and
    // pushes nothing.
    plant.Add<Body>().SetKinematic();
    plant.Add<SphereCollider>(radius).SetCenter(kUp * 0.5f).SetTrigger();
}

}  // namespace

Object& AddBulletTemplate() {
    Object& bullet = Scene::AddTemplate("Bullet");
    // Without gravity the seed keeps the level course that Shoot gives it.
    bullet.Add<Body>().SetGravity(false);
    bullet.Add<SphereCollider>(0.25f).SetTrigger();
    bullet.Add<PlantBullet>();
    bullet.Add<MeshView>(MeshOf<Pip>(), Art::kPickupLook);
    bullet.Add<Trail>(TrailOptions{.width = 0.25f, .seconds = 0.12f, .colors = {{Art::kGold, kWhite}}});
    bullet.Add<Art::SoundOnEnable>(Art::Sounds::Pop(), 0.5f);
    return bullet;
}

PlantPlayer& AddPlayer(Object& bullet) {
    Object& plant = Scene::Add("Player").SetLayer(kPlayerLayer);
    plant.tag = "Player";
    AddFeeler(plant, 0.4f);
    auto& mover = plant.Add<SlideMoveSimple>();
    mover.moveSpeed = 4.8f;
    mover.scale = 0.008f;
    mover.moveRange = 2.4f;

    auto& player = plant.Add<PlantPlayer>();
    // The order is that of growth: sprout, then flower. The seed goes last, visible from the
    // start, and ShowStage switches it off at the first growth.
    player.plants = {AddSproutStage(plant, Art::kBlue), AddFlowerStage(plant, Art::kBlue, bullet),
                     AddSeedStage(plant, Art::kBlue, true)};
    player.punchScale = Vec3(0.45f);
    player.gap = 1.3f;
    // Each plant lags by about the time it takes to run one gap, so the line keeps to the player's path.
    player.followSpeed = 0.067f;
    // Watches the length of the line, so the pop sounds when a plant joins and not when one
    // leaves.
    plant.Add<Art::OnRise>([line = Ref(player)] { return static_cast<float>(line->followers.size()); },
                           [](float) { Audio::Play(Art::Sounds::Pop()); });
    return player;
}

void AddLoosePlant(Object& parent, Vec3 at, Object& bullet) {
    Object& plant = parent.AddChild("LoosePlant", at);
    AddFeeler(plant, 0.5f);
    auto& follower = plant.Add<PlantFollower>();
    // The seed comes last, where growth never reaches but still switches it off.
    follower.plants = {AddSproutStage(plant, kTerracotta), AddCactusStage(plant, kTerracotta),
                       AddFlowerStage(plant, kTerracotta, bullet), AddSeedStage(plant, kTerracotta, true)};
    follower.punchScale = Vec3(0.45f);
}

PlantEnemy& AddWeed(Object& parent, Vec3 at, int hitPoints) {
    // Turned to face back down the track, towards the arriving plants.
    Object& weed = parent.AddChild("Weed", at).SetLocalAngles({0, 180, 0});
    // Clash wants both this tag and the PlantEnemy on the object it touches, so they belong
    // together here.
    weed.tag = "Enemy";
    AddLook(weed, Species::Weed, kWeedPot).Owner().Add<Manner>(GamePhase::FAILURE);
    auto& enemy = weed.Add<PlantEnemy>();
    enemy.hp = hitPoints;
    // Faster than a cactus, which must not be able to walk away from the battle.
    enemy.moveSpeed = 2.6f;
    AddBattleBody(enemy, Art::kViolet);
    // Handed back for the caller to list: only weeds in PlantGameManager's `enemies` are paired
    // off and sent into battle.
    return enemy;
}

}  // namespace PlantGame
