#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

/// Components that let a scene answer the game with sound and show, so that the rules need not know of either.
namespace Tarvo::Art {

/// Plays a clip whenever its object appears.
class SoundOnEnable final : public Component {
public:
    explicit SoundOnEnable(AudioClip clip, float volume = 1) : clip_(std::move(clip)), volume_(volume) {}

    void OnEnable() override;

private:
    AudioClip clip_;
    float volume_;
};

/// Plays a clip when its object hits something, the louder the harder.
class SoundOnContact final : public Component {
public:
    /// At `loudSpeed` the clip has its full volume; below a quarter of it, the hit is silent.
    explicit SoundOnContact(AudioClip clip, float loudSpeed = 4) : clip_(std::move(clip)), loudSpeed_(loudSpeed) {}

    void OnContactBegin(const Contact& contact) override;

private:
    AudioClip clip_;
    float loudSpeed_;
};

/// Watches a number, such as the score, and answers in every frame in which it has risen.
class OnRise final : public Component {
public:
    OnRise(std::function<float()> read, std::function<void(float rise)> answer)
        : read_(std::move(read)), answer_(std::move(answer)) {}

    void OnStart() override { last_ = read_(); }
    void OnLateFrame() override;

private:
    std::function<float()> read_;
    std::function<void(float)> answer_;
    float last_ = 0;
};

}  // namespace Tarvo::Art
