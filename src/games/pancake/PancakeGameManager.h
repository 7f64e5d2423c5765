#pragma once

#include "framework/MiniGame.h"

namespace Tarvo {

/// An endless stacker: bread and pancakes slide over the stack in turn, a tap drops one, and the first piece to fall
/// off ends the game. Camera 0 follows the play and camera 1 shows the knife at the end.
class PancakeGameManager final : public Singleton<PancakeGameManager, MiniGame> {
public:
    /// Templates with a kinematic Body, a collider, the tag "Player" and a Sanwich.
    std::vector<Ref<Object>> pancakePrefabs, breadPrefabs;
    std::vector<Gradient> gradients;
    Ref<Object> lookTarget;  ///< Marks the top of the stack.
    Ref<Object> deadZone;
    Ref<Object> knife;
    Ref<Object> LevelHolder;  ///< The parent of the dropped pieces, which tilts and shakes.
    Ref<Particles> psPerfect;

    float initSpeed = 2;  ///< Of the slide, in units per second.
    float perfectDist = 0.05f;
    int moveCount = 5;         ///< One more than the number of pieces at the top that stay loose.
    float rotateAngle = 5;     ///< Degrees of tilt.
    float scaleFactor = 0.1f;  ///< The strength of the shake.
    float wobbleDist = 0.1f, wobbleSpeed = 0.5f, wobbleScale = 0.5f;

    std::vector<Ref<Object>> pancakes;  ///< The dropped pieces, bottom first.
    Ref<Object> pancakePart;            ///< The sliding piece, if there is one.
    int dir = 1;
    int combo = 1;
    int itemCount = 0;  ///< Pieces spawned so far.

    PancakeGameManager();

    /// Scores the landing of the last piece on the one before it.
    void OnSanwichCollide();
    /// One frame of a sway that starts twenty pieces down and runs up the stack.
    void Wobble();
    /// The same in play only, and without the pieces near the top.
    void WobbleY();

    void OnFrame() override;

private:
    void DressScene() override;
    void HandleOwnKeys() override;
    void GameBegin() override;
    void GameEnd() override;
    Routine GameEndCO() override;
    Routine GameEndCO2();

    void GenerateSanwich();
    void MovePancake();
    void DropPancake();
    Routine DropPancakeCO();
    void Tilt();
    void ShakeStack() const;
    void WobbleBelow(int end);
    Object& SecondFromTop() const { return *pancakes[pancakes.size() - 2]; }

    float height_ = 0;  ///< Of the stack at the last spawn.
    float lastRotateTime_ = 0;
    float rotateDir_ = 1, wobbleDir_ = 1;
};

}  // namespace Tarvo
