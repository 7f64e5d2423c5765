/*
 * Assembles the player's side and the enemy's out of the bodies from Troops, and adds movement,
 * digging, triggers and tuning. Small helpers give legs, brush, body and fanfare to whichever
 * object needs them. The soldier is built live, whereas followers are a template inside the
 * spawner template. Places in both formations are written for the right half only and mirrored, so
 * head counts must be even.
 */
#include "games/grovnik/scene/Sides.h"

#include <array>

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/props/Placing.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "games/grovnik/RotateAtStart.h"
#include "games/grovnik/SoldierSpawner.h"
#include "games/grovnik/scene/DigSite.h"
#include "games/grovnik/scene/Gear.h"
#include "games/grovnik/scene/Leap.h"
#include "games/grovnik/scene/Troops.h"

namespace GrovnikGame {
namespace {

// The squad is put on this layer and the soldier's target mask is made from it, so the two cannot
// drift apart.
constexpr int kSquadLayer = 10;
constexpr Vec3 kFacingTheCamera{0, 180, 0};

/// Right halves, front first.
constexpr std::array<Vec3, kFollowers / 2> kWedge{
    {{1.3f, 0, -0.1f}, {0.6f, 0, -1.4f}, {2.3f, 0, -0.5f}, {1.7f, 0, -1.5f}, {0.55f, 0, -2.4f}, {1.6f, 0, -2.5f}}};
// Three places, each used twice, make the six enemies. If kEnemies grows, places must be added, as
// missing ones would all be at zero.
constexpr std::array<Vec3, kEnemies / 2> kSquadRanks{{{0.55f, 0, -0.1f}, {1.55f, 0, -0.5f}, {0.75f, 0, -1.25f}}};
constexpr std::array<Vec3, 4> kTankSpots{{{1, 0, 10}, {13, 0, 12}, {3, 0, 18}, {11, 0, 19}}};

// The terrain is not set here; AddSoldier sets it through the returned reference.
ClipperXZ& AddBrush(Object& digger, float diameter) {
    auto& brush = digger.Add<ClipperXZ>();
    brush.isRealTime = true;
    brush.diameter = diameter;
    brush.segmentCount = 16;
    return brush;
}

NavigationAgent& AddLegs(Object& walker) {
    auto& agent = walker.Add<NavigationAgent>();
    agent.speed = 6;
    agent.acceleration = 24;
    agent.turnSpeed = 720;
    agent.stoppingDistance = 0.2f;
    agent.radius = 0.28f;
    return agent;
}

/// An inactive figure that carries its own shooter.
Object& AddSpareBody(Object& owner, Rank rank) {
    Object& body = AddTrooper(owner, rank).Owner();
    AddShooter(body);
    body.SetActive(false);
    return body;
}

// The shooter hangs on the figure and goes inactive with it, while the legs go on the trooper
// itself, so that it can still walk after its body is swapped.
void AddBody(DigTrooper& trooper, Rank rank) {
    Art::Figure& figure = AddTrooper(trooper.Owner(), rank);
    trooper.animator = figure.Anim();
    trooper.shootAgent = AddShooter(figure.Owner());
    AddLegs(trooper.Owner());
}

/// Makes an object announce itself whenever it appears.
void AddFanfare(Object& object, const AudioClip& sound) {
    object.Add<Art::SoundOnEnable>(sound);
    Art::AddTwinkle(object).options.playOnEnable = true;
}

/// Arcs that spread from the soldier over the sand, as wide as the fan that they report on.
void AddSensor(Object& soldier) {
    // The arc meshes are built once and shared. Bar 0 has a radius of 1.4, and each next one lies
    // 0.4 further out.
    static const auto arcs = [] {
        std::array<MeshPtr, SensorUI::kBars> meshes;
        for (int bar = 0; bar < SensorUI::kBars; ++bar) {
            const float radius = 1.4f + 0.4f * static_cast<float>(bar);
            std::vector<Vec3> points;
            // Seven points from -30 to 30 degrees make an arc of 60, which has to match the
            // soldier's DetectAngle.
            for (int yaw = -30; yaw <= 30; yaw += 10)
                points.push_back(Euler(0, static_cast<float>(yaw), 0) * kForward * radius);
            meshes[bar] = Model().Tube(points, std::vector<float>(points.size(), 0.11f), kWhite).Build();
        }
        return meshes;
    }();
    auto& sensor = soldier.AddChild("Sensor", {0, kSandDepth + 0.3f, 0}).Add<SensorUI>();
    sensor.colors = {kWhite, Art::kOrange, Art::kRed};
    for (int bar = 0; bar < SensorUI::kBars; ++bar) {
        sensor.mrs[bar] = sensor.Owner().AddChild("Bar").Add<MeshView>(arcs[bar], Material{.glow = 0.5f});
    }
}

Object& AddWedge(Object& soldier) {
    Object& wedge = soldier.AddChild("Wedge");
    for (const Vec3& slot : kWedge) {
        // Each place is followed at once by its mirror image, so slots filled in order keep the
        // wedge balanced.
        for (const float side : {1.0f, -1.0f}) wedge.AddChild("Slot", WithX(slot, slot.x * side));
    }
    return wedge;
}

Object& AddFollowerTemplate() {
    Object& object = Scene::AddTemplate("Follower").SetAngles(kFacingTheCamera);
    auto& follower = object.Add<SoliderFollower>();
    AddBody(follower, Rank::Private);
    // The normal body comes first and the merged one second; the spare is inactive until it is
    // wanted.
    follower.transforms = {follower.animator->Owner(), AddSpareBody(object, Rank::MergedPrivate)};
    follower.psSand = AddSandSpray(object, 12);
    // Tied to the leap's length, so that a change to one carries over to the other.
    follower.dura = Leap::kSeconds;
    object.Add<Leap>();
    AddBrush(object, 2);
    AddFanfare(object, Art::Sounds::Boing());
    return object;
}

}  // namespace

DigSoldier& AddSoldier(DestructibleTerrain& sand) {
    Object& object = Scene::Add("Soldier", kStart);
    object.tag = "Player";
    object.Add<Body>().SetKinematic();
    object.Add<SphereCollider>(0.5f).SetCenter({0, 0.5f, 0}).SetTrigger();
    // Without this the soldier would bump into the sand's surface. It holds for the whole layer,
    // not just for this object.
    Physics::SetLayersCollide(object.Layer(), DestructibleTerrain::kSurfaceLayer, false);
    AddLegs(object).givesWay = false;
    AddBrush(object, 2.6f).terrain = sand;
    AddSensor(object);

    auto& sound = object.Add<AudioSource>(Art::Sounds::DigLoop());
    sound.loop = sound.playOnEnable = true;
    // Since the source plays on enable, switching the component on and off is enough to start and
    // stop the digging sound.
    sound.SetEnabled(false);

    Object& tank = AddMannedTank(object);
    // Switched off before the fanfare is added, so that the sound and the twinkle wait until the
    // tank really appears.
    tank.SetActive(false);
    AddFanfare(tank, Art::Sounds::PowerUp());

    auto& soldier = object.Add<DigSoldier>();
    soldier.animator = AddTrooper(object, Rank::Leader).Anim();
    // The order matters: BattleShow fetches the tank from this list by DigSoldier::kTankBody, so
    // the tank must stay at that index.
    soldier.transforms = {soldier.animator->Owner(), tank, AddSpareBody(object, Rank::MergedLeader)};
    // Not on the figure, so that it goes on firing from the tank.
    soldier.shootAgent = AddShooter(object);
    soldier.psSand = AddSandSpray(object, 55);
    soldier.formations = {AddWedge(object)};
    soldier.targetLayer = Physics::LayerBits(kSquadLayer);
    soldier.DetectAngle = 60;
    soldier.rayCount = 11;
    soldier.battleDura = 0.7f;

    auto& walker = object.Add<SlideMoveTopDown>();
    walker.animator = soldier.animator;
    walker.dashSpeed = 3.8f;
    walker.minDist = walker.maxDist = 160;
    return soldier;
}

// The spawner shows a sitting castaway and carries the follower template, a separate object, as
// its SoldierPrefab.
Object& AddSpawnerTemplate() {
    Object& spawner = Scene::AddTemplate("Spawner").SetAngles(kFacingTheCamera);
    spawner.Add<SphereCollider>(0.8f).SetCenter({0, 0.5f, 0}).SetTrigger();
    spawner.Add<SoldierSpawner>().SoldierPrefab = AddFollowerTemplate();
    AddCastaway(spawner);
    return spawner;
}

Object& AddSquad() {
    // In the middle of the field's far edge, at (7, 0, 20), across from the start.
    Object& squad = Scene::Add("Squad", {kFieldSize.x / 2, 0, kFieldSize.y}).SetLayer(kSquadLayer);
    squad.tag = "Trap";
    // Wide enough to leave a stretch of floor between the two sides.
    squad.Add<SphereCollider>(2.4f).SetCenter({0, 0.5f, 0}).SetTrigger();
    squad.Add<RotateAtStart>().rotation = kFacingTheCamera;
    squad.Add<Formation>().empty = Scene::AddTemplate("Marker");
    for (const Vec3& place : kSquadRanks) {
        // Both mirror images get a full body of their own, so three places yield six enemies.
        for (const float side : {1.0f, -1.0f}) {
            auto& enemy = squad.AddChild("Enemy", WithX(place, place.x * side)).Add<DigEnemy>();
            enemy.activated = true;
            AddBody(enemy, Rank::Enemy);
        }
    }
    return squad;
}

void AddTankPickup() {
    // One of the four spots is drawn at random each time the scene is built. All lie inside the 14
    // by 20 field.
    Object& tank = Scene::Add("Tank", Random().Pick(kTankSpots)).SetAngles({0, 140, 0});
    tank.tag = "Item";
    tank.Add<MeshView>(MeshOf<Tank>());
    tank.Add<SphereCollider>(1).SetCenter({0, 0.5f, 0}).SetTrigger();
    tank.Add<DigItem>();
}

}  // namespace GrovnikGame
