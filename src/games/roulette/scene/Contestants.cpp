/*
 * Builds the rigs that the match is played with: one template for each look in kLooks, from which
 * the manager draws the computer's contestants, and one for the human, which is activated and
 * seated at once. AddRig puts together the running capsule, the walker and the RoulettePlayer,
 * while AddModel adds the figure with its ragdoll and state machine. Rigs take consecutive limb
 * layers, and the collision rules depend on that order.
 */
#include "games/roulette/scene/Contestants.h"

#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/figure/RagdollPuppet.h"
#include "engine/audio/Audio.h"
#include "games/roulette/RouletteAnimator.h"
#include "games/roulette/RouletteBall.h"
#include "games/roulette/ShootEvent.h"
#include "games/roulette/scene/Arena.h"

namespace RouletteGame {
namespace {

constexpr float kRunSpeed = 2.6f;
constexpr std::array kLooks{Art::Preset::Sunny,    Art::Preset::Sporty, Art::Preset::Punk,
                            Art::Preset::Princess, Art::Preset::Cowboy, Art::Preset::Viking};

/// A puff of smoke for each contestant of a new match.
class Entrance final : public Component {
public:
    void OnStart() override {
        if (RouletteGameManager::PlayerLeft() < RouletteGameManager::MaxPlayerCount) return;
        Art::PlayOnceAt(Art::AddPuff(Owner()), Owner().Position() + kUp);
        Audio::Play(Art::Sounds::Pop(), 0.5f);
    }
};

// One machine is built on the first call and shared by the rigs. The state and parameter names
// must match the strings that RoulettePlayer and FillPodium set. Running starts above a Forward of
// 0.1 and stops at 0.05 or less, so a value such as 0.07 keeps the current state and the two do
// not flicker.
const StateMachinePtr& Machine() {
    constexpr const char* kStanding = RouletteAnimator::groundedStrafe;
    constexpr const char* kRunning = RouletteAnimator::groundedDirectional;
    static const StateMachinePtr machine =
        StateMachine(kStanding, Art::Clips::Idle())
            .While("Aiming", Art::Clips::Aim())
            .State(kRunning, Art::Clips::Run().Lasting(Art::Clips::Run().Length() * 1.25f))
            .Go(kStanding, kRunning, {.when = {When::On("Walk"), When::Above("Forward", 0.1f)}})
            .Go(kRunning, kStanding, {.when = {!When::Above("Forward", 0.05f)}})
            .Once("Throw", Art::Clips::Throw())
            .Hold("Dance", Art::Clips::Dance())
            .Hold("Win1", Art::Clips::Cheer())
            .Hold("Win2", Art::Clips::Cheer2())
            .Build();
    return machine;
}

Object& AddHandBall(Art::Figure& figure) {
    Object& ball = figure.SocketAt(Art::Socket::RightHand).AddChild("HandBall").SetLocalScale(0.3f);
    ball.SetActive(false);
    ball.Add<MeshView>(Art::Bits::Ball(), Art::kCoral);
    // As a trigger on a kinematic body, the ball stays in the hand and pushes nothing.
    ball.Add<SphereCollider>(0.5f).SetTrigger();
    ball.Add<Body>().SetKinematic().SetGravity(false);
    ball.Add<RouletteBall>();
    return ball;
}

Art::Figure& AddModel(Object& runner, Art::Preset look, int limbLayer) {
    Art::Figure& figure = Art::AddFigure(runner, Art::OutfitOf(look), Machine());
    Art::AddRagdoll(figure);
    Object& model = figure.Owner().SetLayerOfSubtree(limbLayer);
    model.Add<Art::RagdollPuppet>();
    model.Add<RouletteAnimator>().moveSpeed = kRunSpeed;
    model.Add<ShootEvent>();

    Physics::SetLayersCollide(limbLayer, kRunnerLayer, false);
    Physics::SetLayersCollide(limbLayer, kFenderLayer, false);
    // A pair of rigs is settled when the later one is built: layer 12 is cut off from 10 and 11,
    // and layer 13 will see to itself and 12. Layers must therefore be handed out in rising order,
    // without gaps. Limbs within one rig are left alone.
    for (int other = kFirstLimbLayer; other < limbLayer; ++other) Physics::SetLayersCollide(limbLayer, other, false);
    return figure;
}

RoulettePlayer& AddRig(Art::Preset look, int limbLayer) {
    // RoulettePlayer relies on this nesting: Rig() climbs two parents, and OnStart searches the
    // holder for the puppet and the bodies.
    Object& runner = Scene::AddTemplate("Rig").AddChild("Holder").AddChild("Contestant").SetLayer(kRunnerLayer);
    runner.tag = "Player";
    runner.Add<CapsuleCollider>(0.35f, 1.7f, Vec3{0, 0.9f, 0}).SetFriction(0);
    runner.Add<Body>().SetMass(20).SetGravity(false).FreezePosition({.y = true}).FreezeRotation();
    runner.Add<Entrance>();

    auto& player = runner.Add<RoulettePlayer>();
    auto& walker = runner.Add<Walker>();
    walker.obstacles = Physics::LayerBits(0, kFenderLayer);
    walker.SetEnabled(false);
    Art::Figure& figure = AddModel(runner, look, limbLayer);
    player.animator = figure.Anim();
    player.ballPrefab = AddHandBall(figure);
    player.nameText = runner.AddChild("Name", {0, 2.25f, 0}).Add<WorldLabel>("", 0.3f);
    player.moveSpeed = kRunSpeed;
    player.rotateScale = 0.2f;
    // Together with the rotateScale above, the limit is reached after a drag of 210 pixels.
    player.maxAngle = 42;
    player.stopDistance = 0.2f;
    player.hitForce = 4;
    player.hitDura = 0.2f;
    return player;
}

void AddPlaces(RouletteGameManager& manager) {
    // The first and the third stand a little aside, or they would meet head-on when one of them is the shooter.
    const std::array<Vec3, 4> starts{{{0.3f, 0, 1.75f}, {1.75f, 0, 0}, {-0.3f, 0, -1.75f}, {-1.75f, 0, 0}}};
    // The slots stand round the bottle a quarter turn apart, in step with the 90 degrees per slot
    // by which Roulette() turns it. Moving a start to another side would make the bottle point at
    // the wrong contestant.
    const std::array<float, 4> headings{180, 235, 0, 125};
    for (int slot = 0; slot < Count(starts); ++slot) {
        manager.posesInit[slot] = Scene::Add("Start", starts[slot]).SetAngles({0, headings[slot], 0});
    }
    for (int slot = 0; slot < Count(manager.poses); ++slot) {
        // The order is reversed so that slot 2, the human, gets podium place 0.
        manager.poses[slot] = Scene::Add("PodiumPlace", kPodium + Art::kPodiumPlaces[2 - slot]);
    }
}

}  // namespace

void AddContestants(RouletteGameManager& manager) {
    // The places come first, because the human's start is read below.
    AddPlaces(manager);
    int limbLayer = kFirstLimbLayer;
    for (const Art::Preset look : kLooks) manager.playerPrefabs.emplace_back(AddRig(look, limbLayer++).Rig());

    RoulettePlayer& human = AddRig(Art::Preset::Player, limbLayer);
    human.isPlayer = human.useNavmesh = true;
    human.Owner().name = "Human";
    // The human begins on the walker, with useNavmesh set and the body kinematic; the first press
    // in Steer() undoes both.
    human.Owner().Get<Body>()->SetKinematic();
    human.nameText->SetText("YOU");
    human.nameText->style.color = Art::kYellow;
    human.Rig().SetPosition(manager.posesInit[RouletteGameManager::kHuman]->Position()).SetActive(true);
    // OnCreate fills in the computer's slots alone, so the human's has to be set here.
    manager.players[RouletteGameManager::kHuman] = human;
}

}  // namespace RouletteGame
