#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Object.h"

namespace GiantGame {

using namespace Tarvo;

/// The player's car as it is seen and heard: its motor, its dust, its swerves and its wreck.
class DriverShow final : public Component {
public:
    explicit DriverShow(Object& look) : look_(look) {}

    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<Object> look_;
    Ref<AudioSource> motor_;
    Ref<Particles> dust_;
    float lastX_ = 0, yaw_ = 0;
    bool driving_ = true;
};

/// Follows a parked car through its life, which its tag tells: waiting, stacked, knocked off.
class ParkedCarShow final : public Component {
public:
    void OnLateFrame() override;

private:
    bool IsOverColumn() const;
    void Join();
    void Leave() const;

    std::string tag_ = "Item";
    float lift_ = 0;
};

}  // namespace GiantGame
