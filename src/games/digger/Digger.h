#pragma once

#include <deque>
#include <vector>

#include "engine/ui/WorldLabel.h"
#include "framework/Singleton.h"
#include "gameplay/SnakeBody.h"

namespace Tarvo {

/// The drill and its train of carts. It drives along x, dives while the pointer is held and leaps when it is released,
/// and earns a block in every frame below y = 0. Its object's first child is the body that a fatal bomb takes away.
class Digger final : public Singleton<Digger> {
public:
    /// Templates of the GoPool.
    static constexpr int kPooledBlast = 1, kPooledBlock = 2;

    float speed = 7;  ///< Of the drive, and of blocks that a bomb throws.
    float downSpeed = 15;
    float upSpeed = 20;  ///< Of a jump from `maxDepth`; shallower ones are slower in proportion.
    float maxDepth = 10;
    float gravity = 10;

    /// The first moves with the drill. The others swing about the world's origin on their way, so keep them off it.
    std::vector<Ref<SnakeBody>> carts;
    float lerpValue = 0.5f;  ///< The share of the way to its place that a cart covers in a frame.
    float cartDist = 3;
    Ref<Object> cartPrefab;
    float createDelay = 0.5f;

    glm::ivec3 stackSize{};  ///< A cart's columns, layers and rows. Slots overlap unless the footprint is square.
    float gap = 1;           ///< From slot to slot.
    float dura = 0.3f;       ///< Of a block's flight into the bottom layer.
    int useCount = 1;        ///< Blocks that UseBlocks spends.
    Ref<WorldLabel> score;
    Ref<Object> psSand;  ///< Active while the drill digs.

    std::deque<Ref<Object>> blocks;  ///< Oldest first.
    Vec3 s;                          ///< The velocity.
    /// Lasts until the drill is in the air, so a dive on the way up keeps the `jumpRatio` for the next release.
    bool isJumping = false;
    float jumpRatio = 1;

    void GameBegin() { s = {speed, 0, 0}; }

    /// Takes the block from its parent and flies it into the next slot. With none left, the block is destroyed.
    void AddBlock(Object& block);
    /// Sends the oldest block to a place in the world, and spends `useCount`.
    void UseBlocks(Vec3 position);
    /// What a bomb does: throws a share of the blocks away, or ends the attempt if they are too few.
    void DeleteBlocks();
    /// Called every frame, adds a cart each `createDelay`.
    void CreateBodyParts();

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void BodysMove() const;
    void Dig();
    void ControlHeight();
    void Dive(float y);
    void Rise(float y);
    void Fly();
    void Roll();
    float PitchOfTravel() const;
    void SetPitch(float degrees) const;

    void TakeBlock();
    void ShowCount() const;
    Routine DeleteBlocksCO();

    std::vector<Ref<Object>> delBlocks_;
    float countUp_ = 0;
};

}  // namespace Tarvo
