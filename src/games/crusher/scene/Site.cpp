/*
 * Builds what surrounds the crusher's job: daylight, a yard with clutter, and trees, clouds and
 * flats behind it. The functions that return a Model only describe shapes, which AddSite has
 * placed under one Site object. The ground is a separate object that carries the collider and goes
 * back to the caller. AddWorker can hang a figure on another parent too, and ties its animation to
 * the game's phase.
 */
#include "games/crusher/scene/Site.h"

#include "art/Props.h"
#include "art/Skies.h"
#include "art/figure/Figure.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "framework/GameManager.h"

namespace CrusherGame {
namespace {

using namespace Art;

Model Yard() {
    // The sand's top lies at -0.5 + 0.5 = 0, level with the ground's collider. The grass ends 0.06
    // lower, so the two faces never share a plane.
    return Model()
        .Box({400, 1, 400}, kGrass, {.at = {0, -0.56f, 0}, .round = 0})
        .Box({30, 1, 26}, kSand, {.at = {0, -0.5f, -6}, .round = 0.3f})
        .Add(Fence(30, kCream), {.at = {0, 0, 6.5f}, .scale = {1, 1.4f, 1}});
}

Model TrafficCone() {
    return Model()
        .Box({0.6f, 0.08f, 0.6f}, kOrange, {.at = {0, 0.04f, 0}})
        .Cone(0.24f, 0.05f, 0.75f, kOrange, {.at = {0, 0.42f, 0}})
        .Cone(0.18f, 0.135f, 0.17f, kCream, {.at = {0, 0.44f, 0}});
}

Model Barrier() {
    Model model = Model().Box({0.12f, 0.9f, 0.4f}, kSteel, {.at = {0.85f, 0.45f, 0.1f}, .mirror = true});
    // Planks 0.44 wide at steps of 0.42 overlap by 0.02, so no gap shows. The even test works for
    // negative i too: -2, 0 and 2 come out coral, -1 and 1 cream.
    for (int i = -2; i <= 2; ++i) {
        model.Box({0.44f, 0.34f, 0.12f}, i % 2 == 0 ? kCoral : kCream, {.at = {0.42 * i, 0.75f, -0.14f}});
    }
    return model;
}

/// Pale blocks of flats, far enough off not to be taken for the job.
Model Skyline() {
    Model model;
    // All draws come in turn from this one generator, so an added or reordered draw changes the
    // blocks after it.
    Generator chance(4);
    for (int block = -7; block <= 7; ++block) {
        const int floors = chance.Int(3, 7);
        const Vec3 foot{6.5 * block, 0, chance.Float(0, 8)};
        const float height = 2 * static_cast<float>(floors) + 1;
        model.Box({5.4f, height, 5}, Lerp(chance.Pick(kToyColors), kWhite, 0.6f),
                  {.at = foot + kUp * (height / 2), .round = 0.3f});
        for (int floor = 1; floor <= floors; ++floor) {
            for (const float x : {-1.5f, 0.0f, 1.5f}) {
                // Three floors make a block 7 high with windows at 1.7, 3.7 and 5.7, on the face
                // towards the yard.
                model.Box({0.9f, 1.1f, 0.1f}, kWhite, {.at = foot + Vec3{x, 2 * floor - 0.3, -2.5f}, .round = 0});
            }
        }
    }
    return model;
}

void AddSurroundings(Object& site) {
    Place(site, MeshOf<Skyline>(), {0, 0, 58}, 0, 1, {.glow = 0.3f, .castsShadow = false});
    Scatter(site, {MeshOf<Tree>(), MeshOf<Pine>(), MeshOf<Bush>()},
            {.count = 34, .area = {{-30, 0, 11}, {24, 0, 40}}, .spacing = 4});
    Scatter(site, {MeshOf<Cloud>(), MeshOf<LongCloud>()},
            {.count = 8,
             .area = {{-32, 16, 45}, {20, 32, 52}},
             .spacing = 11,
             .smallest = 1.5f,
             .largest = 2.2f,
             .turn = 15,
             .material = kCloudLook});
}

void AddClutter(Object& site) {
    for (const float x : {-1.2f, 3.6f, 4.7f}) Place(site, MeshOf<TrafficCone>(), {x, 0, -7}, 20 * x);
    Place(site, MeshOf<Barrier>(), {1.2f, 0, -7.6f}, -6);
    Place(site, MeshOf<Crate>(), {-2.6f, 0, -10.4f}, 25, 0.9f);
    Place(site, MeshOf<Barrel>(), {-1.5f, 0, -10.8f}, 0, 0.8f);
    Place(site, MeshOf<Rocks>(), {4.2f, 0, -10.5f}, 0, 0.7f);
    AddWorker(site, {-2.9f, 0, -8}, 130, kOrange);
}

}  // namespace

void AddWorker(Object& parent, Vec3 at, float yaw, Color shirt) {
    Object& worker = parent.AddChild("Worker", at).SetLocalAngles({0, yaw, 0});
    Figure& figure = AddFigure(worker, {.topColor = shirt, .hat = Hat::Helmet, .hatColor = kYellow});
    // The handler outlives this call, so it holds its own Ref to the animator.
    GameManager::Subscribe(figure, [anim = Ref(figure.Anim())](GamePhase, GamePhase phase) {
        if (phase == GamePhase::SUCCESS) anim->SetTrigger("Cheer");
        if (phase == GamePhase::FAILURE) anim->SetTrigger("Sulk");
    });
}

Object& AddSite() {
    Environment& environment = Environment::Current();
    environment = DaySky();
    // These settings must follow the assignment of DaySky, which replaces the whole environment.
    environment.sunDirection = {-0.4f, -0.65f, 0.65f};
    environment.fogStart = 45;
    environment.fogEnd = 150;

    Object& site = Scene::Add("Site");
    Place(site, MeshOf<Yard>(), kZero, 0, 1, {.gloss = 0});
    AddSurroundings(site);
    AddClutter(site);

    Object& ground = Scene::Add("Ground");
    ground.Add<BoxCollider>(Vec3{120, 10, 120}, Vec3{0, -5, 0}).SetFriction(1);
    return ground;
}

}  // namespace CrusherGame
