/*
 * Dresses and equips the figures for both sides. A rank decides the uniform, the scale, the phase
 * at which a figure cheers and whether it vanishes after a fall, while all troopers share one
 * state machine. Shooters and sand sprays are made as inactive children, so the rules run them by
 * switching objects on and off. The castaway and the manned tank are put together from the same
 * parts.
 */
#include "games/grovnik/scene/Troops.h"

#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/figure/Clips.h"
#include "art/motion/Idle.h"
#include "art/props/Placing.h"
#include "games/grovnik/scene/Actor.h"
#include "games/grovnik/scene/Gear.h"

namespace GrovnikGame {
using namespace Art;

namespace {

// Starts from the leader's blue outfit and changes only what a rank needs, so a new rank looks
// like the leader until it is given a branch.
Outfit UniformOf(Rank rank) {
    Outfit outfit{
        .top = Shirt::Jacket, .hat = Hat::Helmet, .hatColor = kBlue, .shoes = Shoes::Boots, .shoeColor = kInk};
    if (rank == Rank::Enemy) {
        outfit.topColor = outfit.hatColor = kRed;
        outfit.pantsColor = kInk;
        outfit.brows = Brows::Stern;
    }
    if (rank == Rank::Private) outfit.hatColor = kBlue.Lighter(0.4f);
    // The merged ranks wear gold and horns in place of the helmet, which tells them apart at once
    // from those they replace.
    if (rank == Rank::MergedLeader || rank == Rank::MergedPrivate) {
        outfit.top = Shirt::Armor;
        outfit.hat = Hat::Horns;
        outfit.hatColor = outfit.trim = kGold;
        outfit.physique = Physique::Strong;
    }
    // Only the two leader ranks keep the full outfit; the many others take the crowd version.
    return rank == Rank::Leader || rank == Rank::MergedLeader ? outfit : outfit.ForCrowd();
}

// A private grows from 0.84 to 1 when merged, and the leader from 1 to 1.35.
float ScaleOf(Rank rank) {
    if (rank == Rank::MergedLeader) return 1.35f;
    return rank == Rank::Private || rank == Rank::Enemy ? 0.84f : 1;
}

// Built once and shared by all troopers. The state names double as animator parameters: BattleShow
// sets "walk" and "Sulk" by these exact strings, so renaming one here means renaming it there.
const StateMachinePtr& TrooperMachine() {
    static const StateMachinePtr machine = StateMachine("Idle", Clips::Idle())
                                               .While("walk", Clips::Run())
                                               .While("Battle", Clips::Aim())
                                               .Once("Jump", Clips::Jump())
                                               .Hold("Die", Clips::Die().WithEvent(0.02f, Actor::kHit))
                                               .Hold("Cheer", Clips::Cheer())
                                               .Hold("Sulk", Clips::Sulk())
                                               .Build();
    return machine;
}

}  // namespace

Figure& AddTrooper(Object& parent, Rank rank) {
    Figure& figure = AddFigure(parent, UniformOf(rank), TrooperMachine());
    // The scale goes on the figure and not on the parent, so the parent's colliders and brush keep
    // their size.
    auto& actor = figure.Owner().SetLocalScale(ScaleOf(rank)).Add<Actor>();
    actor.shovel = Place(figure.SocketAt(Socket::RightHand), MeshOf<Shovel>());
    // Both tools sit in the same hand, and the Actor needs both references to swap them.
    actor.blaster = Place(figure.SocketAt(Socket::RightHand), MeshOf<Blaster>());
    // The phase is told from the player's point of view, so the enemies' victory is FAILURE.
    actor.cheersAt = rank == Rank::Enemy ? GamePhase::FAILURE : GamePhase::SUCCESS;
    actor.vanishes = rank != Rank::Leader && rank != Rank::MergedLeader;
    return figure;
}

ShootAgent& AddShooter(Object& parent) {
    Object& muzzle = parent.AddChild("Shooter", {0.1f, 1.1f, 1.1f});
    // Switched off before the agent is added, so that no trooper is built with its gun already
    // active.
    muzzle.SetActive(false);
    auto& shooter = muzzle.Add<ShootAgent>();
    shooter.shootPos = muzzle;
    shooter.speed = 10;
    return shooter;
}

Object& AddSandSpray(Object& digger, float rate) {
    Object& spray = AddParticles(digger, "SandSpray",
                                 {.burst = 2,
                                  .rate = rate,
                                  .looping = true,
                                  .playOnEnable = true,
                                  .offset = {0, 1.2f, 1.1f},
                                  .box = {1.3f, 0.4f, 0.2f},
                                  .direction = {0, 1, 0.45f},
                                  .spread = {10, 50},
                                  .speed = {4, 7},
                                  .lifetime = {0.4f, 0.65f},
                                  .gravity = {0, -18, 0},
                                  .spin = {100, 400},
                                  .size = {0.14f, 0.32f},
                                  .sizeOverLife = {0.7f, 1, 1, 0},
                                  .colors = {kSand, kWood, Color::Hex(0xF0BE6A)},
                                  .mesh = Bits::Chunk(),
                                  .facing = Facing::Tumble,
                                  .material = {.glow = 0.2f, .gloss = 0, .castsShadow = false}})
                        .Owner();
    // The particles loop and play on enable, so activating this object starts the spray and
    // deactivating it stops it.
    spray.SetActive(false);
    return spray;
}

void AddCastaway(Object& parent) {
    // The machine and the seat are shared by all castaways, however many are placed.
    static const StateMachinePtr sitting = StateMachine("Sit", Clips::Sit()).Build();
    static const MeshPtr seat = Model(Shapes::kLow)
                                    .Box({0.6f, 0.26f, 0.5f}, kBark, {.at = {0, 0.13f, 0}})
                                    .Torus(0.62f, 0.07f, kGold, {.at = {0, 0.05f, 0}})
                                    .Build();
    Place(parent, seat, kZero, 0, 1, {.glow = 0.3f, .castsShadow = false});
    // In gold, so that it is not taken for one who has already joined.
    Outfit outfit = UniformOf(Rank::Private);
    // Changed on the finished private's outfit, so everything but the helmet matches the follower
    // who will take this place.
    outfit.hatColor = kGold;
    AddFigure(parent, outfit, sitting).Owner().SetLocalScale(ScaleOf(Rank::Private));
}

Object& AddMannedTank(Object& parent) {
    Object& tank = parent.AddChild("TankBody");
    Object& hull = Place(tank, MeshOf<Tank>());
    // The idle motion shakes the hull, with the trooper as its child, and leaves the outer object
    // alone, so that BattleShow can tween that one freely.
    hull.Add<Idle>(IdleMotion{.drift = {0, 0.015f, 0}, .rock = {0.8f, 0, 0}, .seconds = 0.22f});
    // Replaces the scale that AddTrooper has set, rather than multiplying it.
    AddTrooper(hull, Rank::Leader).Owner().SetLocalPosition({0, 0.5f, -0.25f}).SetLocalScale(0.85f);
    return tank;
}

}  // namespace GrovnikGame
