#pragma once

#include "framework/Singleton.h"
#include "games/plant/PlantStages.h"

namespace Tarvo {

class PlantFighter;
class PlantFollower;

/// The plant that heads the line. Its object has a trigger, the tag "Player" and a SlideMoveSimple. The last of its
/// stages is never grown into, so that is the one to show at the start.
class PlantPlayer final : public Singleton<PlantPlayer>, public PlantStages {
public:
    float gap = 1;             ///< Along z, between neighbours in the line.
    float followSpeed = 0.5f;  ///< The share of its sideways offset that a plant closes in each frame.

    /// The line, head first. The player itself heads it until it finishes.
    std::vector<Ref<Object>> followers;
    /// Those that have reached the finish and still stand, in order of arrival.
    std::vector<Ref<PlantFighter>> fighters;

    void AddFollower(const Ref<Object>& follower);
    void RemoveFollower(Object& follower);
    /// Takes a plant out of the line: to an end slot if it brings a fighter, otherwise out of sight.
    void Arrive(const PlantFollower& follower);
    void Grow();
    void Battle() const;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void KeepLine() const;
    void MeetTrap();
    void Finish();
    /// False if the plant brings no new fighter.
    bool Enlist(Object& plant);
    /// False if the plant was not in it.
    bool LeaveLine(Object& plant);
};

}  // namespace Tarvo
