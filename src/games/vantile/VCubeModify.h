#pragma once

#include "games/vantile/VCube.h"

namespace VantileGame {

/// A cube's design: its arrow, and the sides on which it chains its neighbour. Once `cube` is set, a change shows on
/// the cube at once; the chains themselves are made when the scene starts.
class VCubeModify final : public Component {
public:
    Ref<VCube> cube;

    Vec3 dir() const { return _dir; }
    void SetDir(Vec3 arrow) {
        _dir = arrow;
        if (cube) cube->PointArrow(arrow);
    }

    bool leftLock() const { return _locks[0]; }
    bool rightLock() const { return _locks[1]; }
    bool backLock() const { return _locks[2]; }
    bool frontLock() const { return _locks[3]; }
    /// `side` is an index into kSides.
    void SetLock(int side, bool chained) {
        _locks.at(side) = chained;
        if (cube) cube->EnableLocks(side, chained);
    }

    void OnStart() override {
        cube = Owner().Get<VCube>();
        _dir = Owner().Up();
    }

private:
    Vec3 _dir;
    std::array<bool, kSides.size()> _locks{};
};

}  // namespace VantileGame
