/*
 * Plays state machines on the bones of an object. Enabled animators register with a shared system,
 * which advances them in the animation stage. Each one undoes its last limb bending, steps the
 * playback, writes the pose as shifts from the bones' rest, bends the limbs towards their goals
 * and finally reports clip events. Bones are bound at the first advance after a machine is set, so
 * the pose they have then becomes their rest.
 */
#include "engine/animation/Animator.h"

#include <utility>

#include "engine/core/Time.h"

namespace Tarvo {
namespace {

class AnimationPass final : public System {
public:
    std::vector<Ref<Animator>> live;

    void Run(Stage stage) override {
        if (stage != Stage::Animation) return;
        running_ = live;  // A listener may switch animators on and off.
        for (const Ref<Animator>& animator : running_) {
            // Checked at each turn because a listener called earlier in this loop may have
            // destroyed or disabled the animator since the list was copied.
            if (animator && animator->IsLive())
                animator->Advance(animator->realTime ? Time::RealDelta() : Time::Delta());
        }
    }

private:
    std::vector<Ref<Animator>> running_;
};

}  // namespace

// A missing object gives an empty rest rather than none, which keeps bones_ in step with the
// machine's list. Show skips such entries.
Animator::Rest Animator::Rest::Of(const Ref<Object>& object) {
    if (!object) return {};
    return {object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
}

Animator& Animator::SetMachine(StateMachinePtr machine) {
    // The old bones must return to rest before machine_ changes, since Show reads the channels
    // from it. Otherwise the next Bind would take a posed bone for its rest. Parameters carry over
    // to the new machine, but the state does not.
    ReleaseLimbs();
    Show(std::vector<BoneShift>(bones_.size()));
    bones_.clear();
    machine_ = std::move(machine);
    Playback fresh;
    fresh.parameters = std::move(playback_.parameters);
    playback_ = std::move(fresh);
    return *this;
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    if (!machine_) return;
    if (const std::optional<int> index = machine_->Find(state)) playback_.Request(*index, normalizedTime, seconds);
}

std::string_view Animator::StateName() const {
    if (!machine_) return {};
    return machine_->States()[playback_.State()].name;
}

float Animator::StateLength() const {
    return machine_ ? machine_->States()[playback_.State()].clip.Length() : 0;
}

void Animator::Advance(float seconds) {
    std::vector<std::string> events;
    // Limbs are released before Bind, which would otherwise record the bend as rest, and before
    // Show, which leaves channels without animation as they are.
    ReleaseLimbs();
    if (machine_) {
        if (bones_.empty()) Bind();
        playback_.Advance(*machine_, seconds, speed, events);
        Show(playback_.Pose());
    }
    PlaceLimbs();
    Announce(events);
}

void Animator::OnEnable() {
    Service<AnimationPass>().live.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(Service<AnimationPass>().live, Ref<Animator>(this));
    // Playback starts over, parameters included, only when the object itself is inactive.
    // Disabling just this component keeps its place.
    if (!Owner().IsActiveInScene()) playback_ = Playback();
}

void Animator::Bind() {
    for (const StateMachine::Bone& bone : machine_->Bones()) {
        // A bone without a name stands for the animator's own object.
        bones_.push_back(Rest::Of(bone.name.empty() ? Ref<Object>(Owner()) : Owner().Find(bone.name)));
    }
}

void Animator::Show(std::span<const BoneShift> pose) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Rest& rest = bones_[i];
        Object* bone = rest.object.Get();
        if (!bone) continue;
        // Only channels that the machine animates are written, so other code may still move the
        // rest.
        const Clip::Channels channels = machine_->Bones()[i].channels;
        if (channels.turns) bone->SetLocalRotation(rest.rotation * pose[i].rotation);
        if (channels.moves) bone->SetLocalPosition(rest.position + pose[i].offset);
        if (channels.scales) bone->SetLocalScale(rest.scale * pose[i].scale);
    }
}

void Animator::ReleaseLimbs() {
    for (const Rest& rest : bent_) {
        if (rest.object) rest.object->SetLocalPose(rest.position, rest.rotation);
    }
    bent_.clear();
}

void Animator::PlaceLimbs() {
    for (const Ref<LimbGuide>& guide : guides_) {
        if (guide && guide->IsLive()) guide->OnPlaceLimbs();
    }
    for (int i = 0; i < kLimbCount; ++i) {
        // Taking the goal clears it, so a guide must set it again each frame or the limb goes back
        // to the animation.
        const std::optional<LimbGoal> goal = std::exchange(goals_[i], std::nullopt);
        const LimbChain& limb = limbs_[i];
        if (!goal || !limb.upper || !limb.lower || !limb.end) continue;
        // Recorded after the pose is shown and before the bend, so that ReleaseLimbs returns to
        // the animated pose.
        bent_.insert(bent_.end(), {Rest::Of(limb.upper), Rest::Of(limb.lower), Rest::Of(limb.end)});
        limb.Reach(*goal);
    }
}

void Animator::Announce(const std::vector<std::string>& events) {
    if (events.empty()) return;
    // Listeners are gathered from the owner up through its parents before any is called, so a
    // listener that changes the hierarchy cannot upset the walk.
    std::vector<ClipListener*> listeners;
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (auto* listener = dynamic_cast<ClipListener*>(component.get())) listeners.push_back(listener);
        }
    }
    for (const std::string& event : events) {
        for (ClipListener* listener : listeners) listener->OnClipEvent(event);
    }
}

}  // namespace Tarvo
