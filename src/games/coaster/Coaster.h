#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "games/coaster/Cart.h"

namespace Tarvo {

/// The train. It rides by itself; a sideways drag rolls the head round the track, a degree for each pixel.
class Coaster final : public Singleton<Coaster> {
public:
    /// Templates of the pool.
    static constexpr int kCrashEffect = 0, kPickupEffect = 1;

    float speed = 10;
    float dist = 4;  ///< Between two carts, along the track.
    Ref<Object> cartPrefab;
    float initCount = 3;      ///< Carts that join the head when play begins.
    float lerpSpeed2 = 0.3f;  ///< The share by which a cart takes on the roll of the one ahead, per step.
    float changePathDura = 0.2f;
    Tarvo::EndOfPathInstruction EndOfPathInstruction = Tarvo::EndOfPathInstruction::Loop;
    Vec3 crashForce;  ///< The velocity of a dropped cart.

    /// The wave of punches that runs down the train after a pickup.
    float scaleFactor = 0.2f, punchDura = 1, elasticity = 1, punchDelay = 0.3f;
    int vibrato = 10;

    std::vector<Ref<Cart>> carts;  ///< Head first.
    Ref<Spindra> spindra;          ///< The head's track.
    bool doPunch = false;

    void AddCart();
    /// Loses the last cart, which may be the head.
    void DropCart();
    /// The head has switched; the others follow it over one by one.
    void ChangePath(Spindra& path);

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Cart& Head() const { return *carts.front(); }
    void AppendCart();
    void Advance(int index) const;
    void ShowEffect(int index) const;
    Routine AddCartCO();
    Routine ChangePathCO() const;

    Vec2 startPos_;
};

}  // namespace Tarvo
