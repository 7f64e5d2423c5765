#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "framework/GameManager.h"

namespace DunkGame {
using namespace Tarvo;

/// To and fro about a middle.
struct Course {
    Vec3 middle;
    Vec3 reach;
    float seconds = 4;  ///< There and back.
    float phase = 0;    ///< 0 to 1.
};

/// Carries a hoop or a balloon along its course until the attempt is won.
class Shuttle final : public Component {
public:
    explicit Shuttle(const Course& course) : course_(course) {}

    Vec3 PlaceIn(float seconds) const {
        return course_.middle + course_.reach * SinDeg(360 * ((time_ + seconds) / course_.seconds + course_.phase));
    }

    void OnCreate() override { Owner().SetPosition(PlaceIn(0)); }

    void OnPhysicsStep() override {
        if (GameManager::IsPhase(GamePhase::SUCCESS)) return;
        time_ += Time::Delta();
        Owner().SetPosition(PlaceIn(0));
    }

private:
    Course course_;
    float time_ = 0;
};

}  // namespace DunkGame
