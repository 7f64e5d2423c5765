#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "games/animals/Animal.h"

namespace Tarvo {

/// The line of animals. It has no manager: the scene starts the run, sets IsWin and answers the phase at the end.
class Animals final : public Singleton<Animals> {
public:
    int count = 10;  ///< At the start.
    float gap = 1;
    float initZ = 0;
    float followSpeed = 10;
    float minDist = 0.25f;
    float walkSpeed = 5;
    Ref<Object> animalPrefab;
    /// The line stops following its leader, and running out of animals is COMPLETE instead of FAILURE.
    bool IsWin = false;

    std::vector<Ref<Animal>> animals;  ///< Leader first.

    Ref<Animal> Head() const { return animals.empty() ? nullptr : animals.front(); }
    void GameBegin() const;
    void AddAnimal(Animal& animal);
    /// Knocks the leader away, and the next one takes its place.
    void RemoveAnimal();

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace Tarvo
