/*
 * Drives the train in physics steps: the head advances by speed, and the carts on its track are
 * placed at fixed distances from it. A pickup appends a cart and sends a wave of punches down the
 * line, a crash throws off the last one, and a switch moves the followers over in turn. These
 * waves are routines that run while the list may change, so they look at its size again as they
 * go.
 */
#include "games/coaster/Coaster.h"

#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "framework/ui/InGameUI.h"
#include "games/coaster/CoasterGameManager.h"

namespace Tarvo {

void Coaster::OnStart() {
    // A step may already have used up the press that began play.
    startPos_ = Pointer::Position();
    for (int i = 0; i < CeilToInt(initCount); ++i) AppendCart();
}

void Coaster::OnPhysicsStep() {
    if (carts.empty()) return;
    spindra = Head().spindra;
    if (Pointer::Pressed()) {
        startPos_ = Pointer::Position();
    } else if (Pointer::Held()) {
        // Measured from where the press began, so a new drag starts again from a roll of 0. After
        // release the last roll stays.
        Head().angle = Pointer::Position().x - startPos_.x;
    }
    for (int i = 0; i < Count(carts); ++i) Advance(i);
}

void Coaster::Advance(int index) const {
    Cart& cart = *carts[index];
    // A cart that has not switched yet travels on by itself. The others are pinned to the head:
    // with dist 4 and the head at 50, cart 2 is at 42, or at 58 if dir is -1. The head must
    // therefore advance first.
    if (index == 0 || cart.spindra != spindra) {
        cart.distanceTravelled += speed * Time::Delta() * static_cast<float>(cart.dir);
    } else {
        cart.distanceTravelled = Head().distanceTravelled - dist * static_cast<float>(index * Head().dir);
    }
    const VertexPath& path = cart.spindra->path();
    cart.Owner().SetPose(path.GetPointAtDistance(cart.distanceTravelled),
                         path.GetRotationAtDistance(cart.distanceTravelled, EndOfPathInstruction, cart.dir));

    // The cart ahead has already been updated in this step. With a share of 0.3, a head that jumps
    // from 0 to 100 takes cart 1 to 30 and cart 2 to 9.
    if (index > 0) cart.angle = Lerp(cart.angle, carts[index - 1]->angle, lerpSpeed2);
    cart.Owner().Child(0).SetLocalAngles({0, 0, cart.angle});
}

void Coaster::AppendCart() {
    // On the tail for now, so that no frame shows it where its template is.
    const Object& tail = carts.back()->Owner();
    Cart& cart = *carts.emplace_back(cartPrefab->SpawnAt(tail.Position(), tail.Rotation(), Owner()).Get<Cart>());
    // Being on the head's track is enough to place it, as Advance then works out its distance.
    cart.spindra = Head().spindra;
    cart.dir = Head().dir;
}

void Coaster::AddCart() {
    if (carts.empty()) return;
    AppendCart();
    // A pickup during a wave starts no second one; the running wave reaches the new cart, since it
    // counts the carts afresh.
    if (!doPunch) StartRoutine(AddCartCO());
    if (Count(carts) - 1 >= CoasterGameManager::Instance().goal) GameManager::ChangePhase(GamePhase::SUCCESS);
    ShowEffect(kPickupEffect);
}

Routine Coaster::AddCartCO() {
    Haptics::Pulse(Haptic::MediumImpact);
    InGameUI::Instance().ShowAddScore2(Head().Owner().Position(), "+1", 70, true);
    doPunch = true;
    for (int i = 0; i < Count(carts); ++i) {
        Tween::PunchScale(carts[i]->Owner(), Vec3(scaleFactor), punchDura,
                          {.vibrato = vibrato, .elasticity = elasticity});
        co_await Seconds(punchDelay);
    }
    doPunch = false;
}

void Coaster::DropCart() {
    if (!carts.empty()) {
        Object& last = carts.back()->Owner();
        // The crash happened at the head, so the lost cart is thrown from there, without being
        // drawn sliding up the train.
        last.SetPosition(Head().Owner().Position()).SkipSmoothing();
        last.Get<Body>()->SetKinematic(false).SetVelocity(crashForce);
        // Before the pop, because the effect needs the head, which may be this very cart.
        ShowEffect(kCrashEffect);
        carts.pop_back();
    }
    if (!carts.empty()) return;
    CoasterGameManager::Instance().GetActiveCamera()->follow = nullptr;
    if (GameManager::IsPhase(GamePhase::GAME)) GameManager::ChangePhase(GamePhase::FAILURE);
}

void Coaster::ShowEffect(int index) const {
    GoPool::Instance().GetGO(index, true).SetPosition(Head().Owner().Position() + kUp * 3.0f);
}

void Coaster::ChangePath(Spindra& path) {
    StopAllRoutines();
    // The stopped wave can no longer clear this itself, and later pickups would show no punches.
    doPunch = false;
    spindra = path;
    StartRoutine(ChangePathCO());
}

Routine Coaster::ChangePathCO() const {
    for (int i = 1; i < Count(carts); ++i) {
        co_await Seconds(changePathDura);
        // Carts may have been dropped during the wait.
        if (i >= Count(carts)) co_return;
        carts[i]->spindra = spindra;
        carts[i]->dir = Head().dir;
    }
}

}  // namespace Tarvo
