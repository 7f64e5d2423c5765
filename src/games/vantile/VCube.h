#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "games/vantile/Side.h"

namespace VantileGame {

/// A unit cube whose up axis is its arrow. It may be chained to the neighbours at its four sides, and a chain holds
/// whichever of its two cubes has the other at a side. So a chain only ever comes undone if one of them points away.
class VCube final : public Component {
public:
    std::array<Ref<Object>, 8> locks;          ///< The chain's visuals, two for each side.
    std::vector<Ref<VCube>> lockNeighbors;     ///< The cubes that this one chains.
    std::vector<Ref<Object>> neighborLocks;    ///< The visuals of the chains that others have on this one.
    float rate1Side = 0.3f, rate2Side = 0.1f;  ///< Init's chances.
    bool debug = false;                        ///< Logs what is at its left, every frame.

    bool IsLocked() const;
    /// The cube is leaving: its chains go, and those on it.
    void TapAway();
    bool HasLeft() const { return left_; }
    void EnableLocks(int index, bool enabled) const;
    /// Turns the cube the shortest way.
    void PointArrow(Vec3 dir) const;
    /// For authoring: a random arrow and, by chance, a chain on one side or on two opposite ones.
    void Init();

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Object> Probe(int side) const;
    Ref<VCube> NeighborAt(int side) const;
    bool Chains(const VCube& other) const;
    void TryChain(int side);

    bool left_ = false;
};

}  // namespace VantileGame
