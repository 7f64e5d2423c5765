#pragma once

#include "engine/effects/Particles.h"
#include "games/snake/Crawler.h"

namespace Tarvo {

/// The snake of the game. It crawls over a block, turning over its edges and up its walls, paints the tiles that it
/// crosses, grows by each "Item" and loses a segment to each "Trap".
class SnakeMove final : public SnakeGame::Crawler {
public:
    /// The pool's templates.
    static constexpr int kTouchEffect = 1, kCutEffect = 2;

    Ref<Particles> psRightClick;  ///< Plays at every press.
    Material paintMat;            ///< Becomes the second material of a tile.

    /// The punch that runs down the body after a meal.
    float scaleFactor = 0.2f, punchDelay = 0.3f, punchDura = 1, elasticity = 1;
    int vibrato = 10;

    void Move(Vec2 dir) override;
    void BodysMove() const { AdvanceChain(snakeBodys); }

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void FollowGround();
    void SetAnimatorFlags(std::string_view name, bool value) const;
    Object& ShowAtHead(int effect) const;
    void Eat(Object& item);
    void HitTrap();
    Routine EatCO() const;
};

}  // namespace Tarvo
