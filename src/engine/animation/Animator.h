#pragma once

#include <array>

#include "engine/animation/Limb.h"
#include "engine/animation/Playback.h"
#include "engine/core/Transient.h"

namespace Tarvo {

/// Hears clip events. Derive a component from it too, on the Animator's object or above it.
class ClipListener {
public:
    virtual void OnClipEvent(std::string_view name) = 0;

protected:
    ~ClipListener() = default;
};

/// Plays a StateMachine on the objects below its own, which it finds by name and whose poses at its first frame are
/// their rest poses. Disabling it leaves the pose and pauses. Deactivating its object clears state and parameters, so
/// a pooled thing comes back fresh; so does a copy.
class Animator final : public Component {
public:
    explicit Animator(StateMachinePtr machine = nullptr) : machine_(std::move(machine)) {}

    float speed = 1;        ///< 0 holds the pose; fades still finish.
    bool realTime = false;  ///< Ignores the time scale.

    const StateMachinePtr& Machine() const { return machine_; }
    /// Starts it in its home state. The parameters stay.
    Animator& SetMachine(StateMachinePtr machine);

    // ---- Parameters. A name that the machine does not use does no harm.

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { playback_.parameters.Set(name, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const { return playback_.parameters.Get(name); }

    // ---- States. A change shows, and is reported, from the next animation pass. An unknown state is ignored.

    void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
    void CrossFade(std::string_view state, float seconds = kDefaultFade, float normalizedTime = 0);
    bool HasState(std::string_view state) const { return machine_ && machine_->Find(state); }
    /// Empty without a machine.
    std::string_view StateName() const;
    /// The clip's seconds at a speed of 1.
    float StateLength() const;
    /// 1 at the end of the clip, and rising on from there.
    float NormalizedTime() const { return machine_ ? playback_.Seconds() / StateLength() : 0; }
    bool IsFading() const { return playback_.IsFading(); }

    // ---- Limbs

    void SetLimb(Limb limb, const LimbChain& chain) { limbs_[static_cast<int>(limb)] = chain; }
    /// Holds for one animation pass: set it every frame, or from a LimbGuide.
    void SetGoal(Limb limb, const LimbGoal& goal) { goals_[static_cast<int>(limb)] = goal; }
    /// The guide is asked in every pass in which it is live. Copies do not inherit it.
    void AddGuide(const Ref<LimbGuide>& guide) { guides_.push_back(guide); }

    /// Poses the bones now, as the frame's animation pass does.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// An object, and a local pose to return it to.
    struct Rest {
        Ref<Object> object;
        Vec3 position;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;

        static Rest Of(const Ref<Object>& object);
    };

    void Bind();
    void Show(std::span<const BoneShift> pose);
    void ReleaseLimbs();
    void PlaceLimbs();
    void Announce(const std::vector<std::string>& events);

    StateMachinePtr machine_;
    std::vector<Rest> bones_;  ///< In the order of the machine's; empty until bound.
    std::vector<Rest> bent_;   ///< Limb bones as they were before they reached for a goal.
    std::array<LimbChain, kLimbCount> limbs_;
    Transient<Playback> playback_;
    Transient<std::array<std::optional<LimbGoal>, kLimbCount>> goals_;
    Transient<std::vector<Ref<LimbGuide>>> guides_;
};

}  // namespace Tarvo
