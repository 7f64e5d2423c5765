#pragma once

#include <memory>
#include <optional>

#include "engine/animation/Clip.h"
#include "engine/animation/Parameters.h"

namespace Tarvo {

inline constexpr float kDefaultFade = 0.15f;

struct TransitionOptions {
    std::vector<Condition> when;
    std::optional<float> exitTime;  ///< Not before the state has played this share of its clip.
    float fade = kDefaultFade;      ///< Seconds.
};

class StateMachine;
using StateMachinePtr = std::shared_ptr<const StateMachine>;

/// Named clips and the ways between them. Build one once and share it among any number of Animators.
///
///     static const StateMachinePtr machine =
///         StateMachine("Idle", idle).While("Walk", walk).Once("Hurt", flinch).Hold("Die", fall).Build();
class StateMachine {
public:
    struct Node {
        std::string name;
        Clip clip;
        std::vector<int> slots;  ///< For each track of the clip, its place in Bones().
        bool held = false;
    };
    struct Bone {
        std::string name;
        Clip::Channels channels;
    };
    struct Gesture {
        std::vector<Condition> when;
        int state;
        float fade;
    };

    /// Play begins in this, the home state.
    StateMachine(std::string homeName, Clip homeClip) { State(std::move(homeName), std::move(homeClip)); }

    // ---- The common patterns. Each adds a state, which is named after its parameter.

    /// Plays instead of home while the bool is on. Of several that are on, the one added last wins.
    StateMachine& While(const std::string& flag, Clip clip, float fade = kDefaultFade);
    StateMachine& While(const Condition& condition, const std::string& name, Clip clip, float fade = kDefaultFade);
    /// On the trigger, plays through and goes home. It interrupts anything but a held state.
    StateMachine& Once(const std::string& trigger, Clip clip, float fade = kDefaultFade / 2);
    /// On the trigger, plays and stays until another Hold, a Go or Animator::Play: dying, cheering.
    StateMachine& Hold(const std::string& trigger, Clip clip, float fade = kDefaultFade);
    /// On the trigger, plays once on the bones that the clip names, while the state goes on in the others. A held state
    /// ends it.
    StateMachine& Overlay(const std::string& trigger, Clip clip, float fade = kDefaultFade / 2);

    // ---- Anything else. Add states before the transitions that name them.

    StateMachine& State(std::string name, Clip clip);
    StateMachine& Go(std::string_view from, std::string_view to, TransitionOptions options);
    /// These are tried first. Only a trigger restarts the state that is playing.
    StateMachine& GoFromAny(std::string_view to, TransitionOptions options);

    StateMachinePtr Build() const { return std::make_shared<const StateMachine>(*this); }

    // ---- For the Animator

    struct Transition {
        int from, to;
        TransitionOptions options;
        bool sparesHeld = false;
    };

    const std::vector<Node>& States() const { return states_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    const std::vector<Gesture>& Overlays() const { return overlays_; }
    std::optional<int> Find(std::string_view state) const;
    /// The transition to take now, or null. Taking it uses up its triggers.
    const Transition* Take(int state, float normalizedTime, Parameters& parameters) const;

private:
    static constexpr int kHome = 0, kAny = -1;

    int IndexOf(std::string_view state) const;
    int Newest() const { return Count(states_) - 1; }
    int SlotOf(const std::string& bone);

    std::vector<Node> states_;
    std::vector<Bone> bones_;
    std::vector<Transition> fromAny_, transitions_;
    std::vector<Gesture> overlays_;
    std::vector<int> standing_{kHome};  ///< Home and the While states.
};

}  // namespace Tarvo
