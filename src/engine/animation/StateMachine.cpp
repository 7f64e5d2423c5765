/*
 * Builds a graph of states and picks the transition to follow. State registers a clip and maps its
 * tracks to bone slots shared by the whole machine; While, Once, Hold and Overlay add a state and
 * wire it up, while Go and GoFromAny only wire. Transitions store indexes, so a state must be
 * added before one names it. Take asks the transitions from any state first, then those of the
 * current state, and the first that opens wins.
 */
#include "engine/animation/StateMachine.h"

#include "engine/core/Error.h"

namespace Tarvo {
namespace {

bool NeedsTrigger(const TransitionOptions& options) {
    return std::ranges::count(options.when, Condition::Test::Fired, &Condition::test) > 0;
}

}  // namespace

StateMachine& StateMachine::While(const std::string& flag, Clip clip, float fade) {
    return While(When::On(flag), flag, std::move(clip), fade);
}

StateMachine& StateMachine::While(const Condition& condition, const std::string& name, Clip clip, float fade) {
    State(name, std::move(clip));
    for (const int from : standing_) {
        // Goes in front, so the newest flag is asked first and before the way home. With Walk
        // added and then Run, a machine in Walk goes straight to Run if the one flag drops as the
        // other rises.
        transitions_.insert(transitions_.begin(), {from, Newest(), {.when = {condition}, .fade = fade}});
    }
    transitions_.push_back({Newest(), kHome, {.when = {!condition}, .fade = fade}});
    // Follows the loop, so the state gets no transition to itself.
    standing_.push_back(Newest());
    return *this;
}

StateMachine& StateMachine::Once(const std::string& trigger, Clip clip, float fade) {
    State(trigger, std::move(clip)).GoFromAny(trigger, {.when = {When::Fired(trigger)}, .fade = fade});
    // Marks the transition that GoFromAny has just appended; Take refuses it while a held state
    // plays.
    fromAny_.back().sparesHeld = true;
    transitions_.push_back({Newest(), kHome, {.exitTime = 1}});
    return *this;
}

// Adds no way out. The state lasts until a request, a transition added with Go, or one from any
// state that does not spare held states.
StateMachine& StateMachine::Hold(const std::string& trigger, Clip clip, float fade) {
    State(trigger, std::move(clip)).states_.back().held = true;
    return GoFromAny(trigger, {.when = {When::Fired(trigger)}, .fade = fade});
}

StateMachine& StateMachine::Overlay(const std::string& trigger, Clip clip, float fade) {
    State(trigger, std::move(clip));
    overlays_.push_back({{When::Fired(trigger)}, Newest(), fade});
    return *this;
}

StateMachine& StateMachine::State(std::string name, Clip clip) {
    if (Find(name)) Fail("a state machine has two states named '{}'", name);
    std::vector<int> slots;
    for (int track = 0; track < clip.TrackCount(); ++track) {
        slots.push_back(SlotOf(clip.BoneOf(track)));
        // The reference is taken after SlotOf, which may grow bones_ and move its elements.
        // Channels add up over the states that use the bone.
        Clip::Channels& all = bones_[slots.back()].channels;
        const Clip::Channels own = clip.ChannelsOf(track);
        all = {all.turns || own.turns, all.moves || own.moves, all.scales || own.scales};
    }
    states_.push_back({std::move(name), std::move(clip), std::move(slots)});
    return *this;
}

StateMachine& StateMachine::Go(std::string_view from, std::string_view to, TransitionOptions options) {
    transitions_.push_back({IndexOf(from), IndexOf(to), std::move(options)});
    return *this;
}

StateMachine& StateMachine::GoFromAny(std::string_view to, TransitionOptions options) {
    fromAny_.push_back({kAny, IndexOf(to), std::move(options)});
    return *this;
}

std::optional<int> StateMachine::Find(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &Node::name);
    if (found == states_.end()) return std::nullopt;
    return static_cast<int>(found - states_.begin());
}

const StateMachine::Transition* StateMachine::Take(int state, float normalizedTime, Parameters& parameters) const {
    const auto opens = [&](const TransitionOptions& options) {
        // Time is tested first because Pass uses up triggers. Without an exit time the bound is
        // -infinity, so time does not matter.
        return normalizedTime >= options.exitTime.value_or(-kInfinity) && parameters.Pass(options.when);
    };
    for (const Transition& transition : fromAny_) {
        // Otherwise a flag that stays on would restart its state in every pass. A trigger may
        // restart it, as it is used up.
        if (transition.to == state && !NeedsTrigger(transition.options)) continue;
        // A trigger that a held state refuses is used up all the same, or it would strike long afterwards.
        if (opens(transition.options) && !(transition.sparesHeld && states_[state].held)) return &transition;
    }
    for (const Transition& transition : transitions_) {
        if (transition.from == state && opens(transition.options)) return &transition;
    }
    return nullptr;
}

int StateMachine::IndexOf(std::string_view state) const {
    const std::optional<int> index = Find(state);
    if (!index) Fail("a transition names the state '{}', which has not been added", state);
    return *index;
}

int StateMachine::SlotOf(const std::string& bone) {
    const int slot = static_cast<int>(std::ranges::find(bones_, bone, &Bone::name) - bones_.begin());
    // The old count is the index that the new bone gets; appending leaves earlier slots valid.
    if (slot == Count(bones_)) bones_.push_back({bone});
    return slot;
}

}  // namespace Tarvo
