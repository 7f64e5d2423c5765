#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "games/marquee/MarqueePlayer.h"

namespace Tarvo {

/// The turntable. It deals the figures onto their stands, takes the player's picks onto its rim, and in the end spins
/// the whole cycle as a zoetrope.
class MarqueePlane final : public Singleton<MarqueePlane> {
public:
    int count = 24;  ///< Figures in the zoetrope.
    float radius = 5;
    float rotateSpeed = 1;  ///< The top speed, in degrees per second.
    float step = 1;         ///< The speed that it gains per frame.
    int fps = 24;           ///< The frame rate that it imposes; the illusion needs one figure to pass per frame.
    Ref<Object> hand;       ///< Marks the last tap.
    /// In pairs: the cycle, with a state "walk", and its decoy.
    std::vector<StateMachinePtr> animatorControllers;
    std::vector<Ref<Object>> playerPrefabs;
    std::vector<Ref<Object>> holders;  ///< Seven stands.
    bool isPlaying = false;

    /// The level's figure and cycle, chosen at the start.
    Ref<Object> objPrefab;
    StateMachinePtr walkController;
    std::vector<Ref<Object>> marqueePlayers;  ///< In the order of the stands.
    std::vector<Ref<Object>> players;         ///< Those placed so far.

    /// Puts an object where the figure with this number belongs.
    void PlaceOnRim(Object& go, int order) const;

    void AddPlayer(Object& go, int order);
    void Play();

    void OnStart() override;
    void OnFrame() override;

private:
    void PlaceAtAngle(Object& go, float stepsRound) const;
    void Deal(const StateMachinePtr& decoyController);
    void Pick();
    void Accept(Object& go, int order);
    void Refuse(Object& go, Vec3 home, Vec3 homeAngles);
    void ShowBox(Object& box, const Object& over);

    float speed_ = 0;
};

}  // namespace Tarvo
