/*
 * Moves a base layer and an overlay through a StateMachine and mixes them into one pose. Advance
 * settles the states first, then the base draws over the rest pose and the overlay over a copy of
 * the base. Enter saves the layer's last pose to fade from, so states must change before poses are
 * rebuilt. The stored indexes are the machine's and mean nothing in another.
 */
#include "engine/animation/Playback.h"

#include <utility>

namespace Tarvo {

void Playback::Advance(const StateMachine& machine, float seconds, float speed, std::vector<std::string>& events) {
    if (request_) {
        base_.Enter(machine, *std::exchange(request_, std::nullopt));
    } else {
        // Runs before Take, so events passed in this step are heard even if the state is then
        // left.
        base_.Run(machine, seconds * speed, events);
        const float normalizedTime = Seconds() / machine.States()[base_.state].clip.Length();
        if (const auto* transition = machine.Take(base_.state, normalizedTime, parameters)) {
            base_.Enter(machine, {transition->to, 0, transition->options.fade});
        }
    }
    overlay_.Run(machine, seconds * speed, events);
    SteerOverlay(machine);

    base_.pose.assign(machine.Bones().size(), {});
    base_.Show(machine, seconds);
    overlay_.pose = base_.pose;
    overlay_.Show(machine, seconds);
}

void Playback::SteerOverlay(const StateMachine& machine) {
    const bool held = machine.States()[base_.state].held;
    for (const StateMachine::Gesture& gesture : machine.Overlays()) {
        // Pass comes before the test of held, so a held state uses up gesture triggers instead of
        // saving them.
        if (parameters.Pass(gesture.when) && !held) return overlay_.Enter(machine, {gesture.state, 0, gesture.fade});
    }
    // A looping gesture ends after one length too.
    if (overlay_.state != kNone && (held || overlay_.seconds >= machine.States()[overlay_.state].clip.Length())) {
        overlay_.Enter(machine, {kNone, 0, kDefaultFade});
    }
}

void Playback::Layer::Enter(const StateMachine& machine, Jump jump) {
    state = jump.state;
    seconds = state == kNone ? 0 : jump.normalizedTime * machine.States()[state].clip.Length();
    entered = true;
    fadeFrom = pose;
    // An empty pose means that nothing has been shown yet to fade from.
    fade = fadeLeft = pose.empty() ? 0 : jump.fade;
}

void Playback::Layer::Run(const StateMachine& machine, float step, std::vector<std::string>& events) {
    if (state == kNone) return;
    const double before = std::exchange(seconds, seconds + step);
    if (step <= 0) return;
    const Clip& clip = machine.States()[state].clip;
    for (const ClipEvent& event : clip.Events()) {
        // Finds the latest lap in which the event is due. With length 1 and an event at 0.25, a
        // step from 0.9 to 1.3 gives lap 1 and due 1.25, which is reported. However many laps a
        // step covers, an event is added once at most.
        const double laps = clip.Loops() ? std::floor((seconds - event.time) / clip.Length()) : 0;
        const double due = event.time + laps * clip.Length();
        if (due <= seconds && (entered ? due >= before : due > before)) events.push_back(event.name);
    }
    entered = false;
}

/// Lays the clip over what `pose` holds.
void Playback::Layer::Show(const StateMachine& machine, float elapsed) {
    if (state != kNone) {
        const StateMachine::Node& node = machine.States()[state];
        node.clip.Sample(static_cast<float>(seconds), node.slots, pose);
    }
    fadeLeft = std::max(fadeLeft - elapsed, 0.0f);
    // Past this point fade is above 0 and can be divided by.
    if (fadeLeft == 0) return;
    const float share = SmoothStep(1 - fadeLeft / fade);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const BoneShift &from = fadeFrom[i], &to = pose[i];
        pose[i] = {Lerp(from.rotation, to.rotation, share), Lerp(from.offset, to.offset, share),
                   Lerp(from.scale, to.scale, share)};
    }
}

}  // namespace Tarvo
