#pragma once

#include <array>
#include <vector>

#include "engine/ui/Slider.h"
#include "framework/Singleton.h"
#include "games/crusher/IKSolver.h"

namespace Tarvo {

/// The machine: builds the arm, moves its target with the drag, and burns fuel for the distance.
class Crusher final : public Singleton<Crusher> {
public:
    Ref<Object> target;
    float scale = 0.1f;    ///< World units per pixel of drag.
    float energyCost = 1;  ///< Fuel per world unit.
    float maxEnergy = 100;
    float energy = 0;
    int armLength = 3;
    /// The base, the template of the middle segments, and the head.
    std::array<Ref<Object>, 3> armsPrefab;
    Ref<Object> armRoot;
    /// The base's length, and a middle segment's.
    std::array<float, 2> dists{};
    Vec2 maxDistaceX;  ///< The range of MoveForward.
    Ref<Slider> energyBar;
    std::vector<Ref<Object>> arms;  ///< Head first.
    Ref<CrusherGame::IKSolver> iKSolver;

    // ---- Stored upgrades

    static int LengthLvl();
    static void SetLengthLvl(int level);
    static int FuelLvl();
    static void SetFuelLvl(int level);
    static int DamageLvl();
    static void SetDamageLvl(int level);
    static int LengthCost() { return ToInt(100.0 * LengthLvl()); }
    static int FuelCost() { return ToInt(20.0 * FuelLvl()); }
    static int DamageCost() { return ToInt(20.0 * DamageLvl()); }

    // ---- The arm

    /// Builds it anew, to the stored length.
    void InitArms();
    void ResetArms();
    void InitializeArms() const;
    /// Brings the target toward the camera, from 0 to 1.
    void MoveForward(float value) const;

    void OnStart() override;
    void OnFrame() override;

private:
    void Burn(float fuel);

    Vec2 lastPos_;
};

}  // namespace Tarvo
