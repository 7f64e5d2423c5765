#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "framework/Singleton.h"
#include "gameplay/movers/SlideMoveTopDown.h"
#include "games/grovnik/DigItem.h"
#include "games/grovnik/Formation.h"
#include "games/grovnik/SensorUI.h"
#include "games/grovnik/SoliderFollower.h"

namespace Tarvo {

/// The player: digs, senses the squad, gathers followers and leads them into the battle. Its object has a trigger
/// tagged "Player", a SlideMoveTopDown, a NavigationAgent and an AudioSource; a SensorUI and a ClipperXZ are below it.
class DigSoldier final : public Singleton<DigSoldier> {
public:
    static constexpr float kNothingDetected = 999;
    /// Places in `transforms`.
    static constexpr int kTankBody = 1, kMergedBody = 2;

    /// Within these the sensor lights one, two and three bars.
    float DetectDistance = 6, WarningDistance = 4, CloseDistance = 2;
    float DetectAngle = 45;  ///< Of the whole fan of rays.
    int rayCount = 10;       ///< At least 2. An even number leans half a step to the left.
    float DetectH = 0.5f;    ///< The height of the rays and of the sand test.
    Physics::Layers targetLayer = 0;

    std::vector<Ref<Object>> formations;  ///< The children of each are its slots.
    int formationIndex = 0;
    std::vector<Ref<Object>> transforms;  ///< The bodies: on foot, in the tank, merged.
    Ref<Animator> animator;               ///< Has the bool "Battle" and the trigger "Die".
    Ref<ShootAgent> shootAgent;
    Ref<Object> psSand;    ///< Active while it digs.
    float battleDura = 1;  ///< Seconds per turn.

    State state = State::walk;
    int power = 1;                                ///< Its own, without the followers.
    float minDist = kNothingDetected;             ///< To the nearest hit of the last sweep.
    std::vector<Ref<SoliderFollower>> followers;  ///< In the order in which they joined.

    /// Sweeps the fan and sets the sensor.
    void Detect();
    bool DetectSand() const { return clipperXZ_->FeelsSand(Owner(), DetectH); }

    /// The follower takes the first free slot or, if there is none, follows the soldier itself.
    void AddFollower(Ref<SoliderFollower> follower);
    void RemoveFollower(Ref<SoliderFollower> follower) { std::erase(followers, follower); }
    /// It wins against fewer enemies than this.
    int GetPower() const { return Count(followers) + power; }

    void SwitchTransform(int index) const;
    /// Development key T: everybody gathers, and comes away in the merged body.
    void DebugChange() { StartRoutine(DebugChangeCO()); }

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    int BarsAt(float distance) const;
    void ShowDigging(bool digging) const;
    Object& FreeSlot() const;
    void PickUp(DigItem& item);
    Routine SwitchToTankCO(Ref<DigItem> item);
    Routine DebugChangeCO();

    // In DigSoldierBattle.cpp.
    void Engage(Formation& formation);
    Routine BattleCO(Ref<Formation> formation);
    void StartBattle();
    void FightTurn(Formation& formation);
    void StopBattle();

    Ref<SensorUI> sensor_;
    Ref<GrovnikGame::ClipperXZ> clipperXZ_;
    Ref<SlideMoveTopDown> walker_;
    Ref<AudioSource> digSound_;
};

}  // namespace Tarvo
