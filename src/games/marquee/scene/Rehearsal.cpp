/*
 * Stages two hints with figures that cannot be tapped: a performer looping through the cycle and a
 * ghost on the first place. OnStart starts both as routines, and AddExtra needs the plane to have
 * chosen its prefab and cycle by then.
 */
#include "games/marquee/scene/Rehearsal.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"

namespace MarqueeGame {
namespace {

constexpr float kCycleSeconds = 3;
constexpr float kRestSeconds = 1;

/// A figure in the level's first pose that cannot be picked.
Animator& AddExtra(Object& parent) {
    const MarqueePlane& plane = MarqueePlane::Instance();
    Object& extra = plane.objPrefab->Spawn(parent).SetLocalAngles({0, 180, 0});
    extra.name = "Extra";
    extra.Get<Collider>()->SetEnabled(false);
    return extra.Get<MarqueePlayer>()->animator->SetMachine(plane.walkController);
}

}  // namespace

void Rehearsal::OnStart() {
    StartRoutine(PerformCO(AddExtra(Owner())));
    StartRoutine(HauntCO());
}

Routine Rehearsal::PerformCO(Ref<Animator> performer) const {
    while (true) {
        performer->speed = 0;
        performer->Play("walk");
        co_await Seconds(kRestSeconds);
        // The clip lasts one second, so a third of the speed for three seconds plays it once. Play
        // then starts it afresh, so that timing errors do not add up.
        performer->speed = 1 / kCycleSeconds;
        co_await Seconds(kCycleSeconds);
    }
}

Routine Rehearsal::HauntCO() const {
    const Ref<Object> ghost = AddExtra(*Owner().Parent()).Owner().Parent();
    MarqueePlane::Instance().PlaceOnRim(*ghost, 0);
    for (const Ref<MeshView>& view : ghost->GetAllBelow<MeshView>())
        view->material = {.color = kWhite.WithAlpha(0.55f), .glow = 1.1f};
    while (MarqueePlane::Instance().players.empty()) co_await NextFrame();
    ghost->SetActive(false);
}

}  // namespace MarqueeGame
