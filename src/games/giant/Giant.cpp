/*
 * Breaks a giant into loose physics pieces and ends the attempt in success when a car tagged as
 * the player touches it. Die switches off the giant's own collider, has Crush swap the skinned
 * pieces for rigid copies, and lets those turn solid after a delay. Shoot and Crash stand apart
 * from that path: one shows a beam for half a second, the other gives bodies to a run of root's
 * children.
 */
#include "games/giant/Giant.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/GameManager.h"

namespace Tarvo {
namespace {

/// Crash starts at least this far from the last child, where there are that many.
constexpr int kCrashMargin = 50;

// The copy brings its collider and body along, but a plain mesh replaces the skinned one, so the
// skeleton no longer holds it and physics can move it.
Object& RigidCopy(const SkinnedMeshView& source) {
    Object& copy = source.Owner().Copy(source.Owner().Parent());
    const Ref<SkinnedMeshView> skin = copy.Get<SkinnedMeshView>();
    skin->SetEnabled(false);
    skin->Remove();
    copy.Add<MeshView>(source.mesh, source.material).moreMaterials = source.moreMaterials;
    return copy;
}

}  // namespace

void Giant::OnStart() {
    const Color color = Random().Pick(colors);
    for (const Ref<SkinnedMeshView>& piece : pieces) piece->material.color = color;
    laserLine->Owner().SetActive(false);
}

void Giant::OnFrame() {
    if (Keys::Pressed(Key::C)) Crush();
    if (Keys::Pressed(Key::D)) Die();
}

void Giant::OnContactBegin(const Contact& contact) {
    if (!GameManager::IsPhase(GamePhase::GAME) || contact.OtherBodyObject().tag != "Player") return;
    // Changing the phase first means that further cars touching the giant fail the test above.
    GameManager::ChangePhase(GamePhase::SUCCESS);
    Die();
    Haptics::Pulse(Haptic::HeavyImpact);
}

void Giant::Die() {
    Owner().Get<Collider>()->SetEnabled(false);
    Crush();
    StartRoutine(DieCO());
}

Routine Giant::DieCO() const {
    co_await RealSeconds(dura2);
    // The pieces start as triggers and fly through one another and the cars. Turned solid at once,
    // the overlapping ones would push each other apart.
    for (const Ref<Object>& piece : newPieces) piece->Get<Collider>()->SetTrigger(false);
}

void Giant::Crush() {
    pieces = Owner().GetAllBelow<SkinnedMeshView>();
    for (const Ref<SkinnedMeshView>& piece : pieces) {
        if (!piece->IsEnabled()) continue;
        // A piece without a collider gets no copy and simply vanishes.
        if (piece->Owner().Get<Collider>()) newPieces.emplace_back(RigidCopy(*piece));
        piece->Owner().SetActive(false);
    }
    for (const Ref<Object>& piece : newPieces) piece->Get<Body>()->SetKinematic(false).AddForce(crushSpeed);
}

void Giant::Shoot() {
    laserLine->from = laserLine->Owner().Position();
    laserLine->to = target->Position() + kUp * 0.5f;
    laserLine->Owner().SetActive(true);
    StartRoutine(ShootCO());
}

Routine Giant::ShootCO() const {
    co_await Seconds(0.5f);
    laserLine->Owner().SetActive(false);
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

void Giant::Crash() const {
    const int first = Random().Int(0, root->ChildCount() - kCrashMargin);
    // The run stops at the last child: with 200 children, a start of 120 and a count of 100, it
    // ends at 200 and not 220.
    for (int i = first; i < std::min(first + count, root->ChildCount()); ++i) {
        // Children that already have a body keep it, so overlapping runs do no harm.
        if (!root->Child(i).Get<Body>()) root->Child(i).Add<Body>();
    }
}

}  // namespace Tarvo
