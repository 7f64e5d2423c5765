/*
 * Runs the snake through an attempt. Each frame steers it, keeps it at its height or starts a turn
 * where the ground ends, and each physics step paints the tile below. Triggers bring apples and
 * traps, which change the length of the chain and can end the attempt. Steering, probing and
 * painting all stop while isRotating is set, but ApplyGravaty still runs.
 */
#include "games/snake/SnakeMove.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/MeshView.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "games/snake/SnakeGameManager.h"

namespace Tarvo {
namespace {

constexpr float kPaintReach = 1;
constexpr float kCutLingers = 0.1f;  ///< Seconds.

}  // namespace

void SnakeMove::OnFrame() {
    if (!GameManager::IsPhase(GamePhase::GAME)) return;
    if (!isRotating) {
        // Cleared first, because a later Move in this frame sets it again; a frame without one
        // leaves the flag false.
        SetAnimatorFlags("Run", false);
        if (Pointer::Pressed()) psRightClick->Play();
        Steer();
    }
    FollowGround();
}

void SnakeMove::Move(Vec2 dir) {
    if (Length(dir) < 0.0001f) return;
    if (!isRotating) {
        Advance(dir);
        if (IsWallAhead()) {
            isFlip = -1;
            StartRoutine(RotateCO());
        } else if (const Ref<SnakeBody> segment = CreateBodyParts()) {
            segment->Init(Count(snakeBodys));
        }
    }
    // Outside the check, so that a call during a turn still pulls the chain along, though it
    // neither advances the head nor adds a segment.
    BodysMove();
    SetAnimatorFlags("Run", true);
}

void SnakeMove::FollowGround() {
    if (!isRotating) {
        if (const std::optional<Hit> ground = ProbeBelow(Owner().Position())) {
            KeepHeight(*ground);
        } else {
            StartRoutine(RotateCO());
        }
    }
    ApplyGravaty();
}

void SnakeMove::OnPhysicsStep() {
    if (isRotating) return;
    const std::optional<Hit> ground = ProbeBelow(Owner().Position(), kPaintReach);
    if (!ground) return;
    // Assigning a list of one, not appending, keeps a tile that is crossed twice from piling up
    // materials. The block's "Floors" have a collider but no MeshView, so they take no paint.
    if (const Ref<MeshView> tile = ground->Other().Get<MeshView>()) tile->moreMaterials.assign(1, paintMat);
}

void SnakeMove::OnTriggerBegin(Collider& other) {
    if (other.Owner().tag == "Item") {
        Eat(other.Owner());
    } else if (other.Owner().tag == "Trap" && GameManager::IsPhase(GamePhase::GAME)) {
        HitTrap();
    }
}

void SnakeMove::Eat(Object& item) {
    ShowAtHead(kTouchEffect).SetParent(snakeBodys.at(0)->Owner());
    item.SetActive(false);
    ++count;
    StartRoutine(EatCO());

    SnakeGameManager& manager = SnakeGameManager::Instance();
    ++manager.score;
    manager.UpdateScore();
    if (manager.score == manager.goal) {
        SetAnimatorFlags("Wave", true);
        GameManager::ChangePhase(GamePhase::SUCCESS);
    }
}

Routine SnakeMove::EatCO() const {
    // The count is read again after each wait, so a segment lost meanwhile is not touched. With a
    // delay of 0.3, the fourth segment is punched 0.9 seconds after the first.
    for (int i = 0; i < Count(snakeBodys); ++i) {
        Tween::PunchScale(snakeBodys[i]->Owner(), kOne * scaleFactor, punchDura,
                          {.vibrato = vibrato, .elasticity = elasticity});
        co_await Seconds(punchDelay);
    }
}

void SnakeMove::HitTrap() {
    ShowAtHead(kTouchEffect);
    if (Count(snakeBodys) == 1) {
        if (const Ref<Animator> animator = snakeBodys.front()->animator) animator->SetTrigger("Die");
        GameManager::ChangePhase(GamePhase::FAILURE);
    } else if (Count(snakeBodys) > 1) {
        // Taken before pop_back, which drops the chain's handle while the object itself still has
        // to linger.
        Object& tail = snakeBodys.back()->Owner();
        GoPool::Instance().GetGO(kCutEffect, true).SetPosition(tail.Position());
        snakeBodys.pop_back();
        tail.Destroy(kCutLingers);
        --count;
    }
}

Object& SnakeMove::ShowAtHead(int effect) const {
    const Object& head = snakeBodys.empty() ? Owner() : snakeBodys.front()->Owner();
    return GoPool::Instance().GetGO(effect, true).SetPosition(head.Position());
}

void SnakeMove::SetAnimatorFlags(std::string_view name, bool value) const {
    for (const Ref<SnakeBody>& segment : snakeBodys) {
        if (segment->animator) segment->animator->SetBool(name, value);
    }
}

}  // namespace Tarvo
