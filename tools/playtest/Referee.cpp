/*
 * Follows one attempt frame by frame, runs the player's scripts and settles the outcome. Watch
 * notes the phase and AfterFrame judges by that note, so Watch has to come first in a frame.
 * Report can be asked for at any time and counts an unfinished attempt as out of time.
 */
#include "playtest/Referee.h"

#include "engine/input/Input.h"

namespace Tarvo::Playtest {
namespace {

bool IsFinal(GamePhase phase) {
    return phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE || phase == GamePhase::COMPLETE;
}

void CheckPoses(const std::vector<Object*>& objects) {
    for (const Object* object : objects) {
        if (!object->IsActive()) continue;
        // One NaN or infinity in any of the three spoils the sum, so a single test covers them
        // all.
        if (!IsFinite(object->LocalPosition() + object->LocalScale() + object->LocalRotation() * kOne)) {
            Fail("the pose of \"{}\" is not a number", object->name);
        }
        CheckPoses(object->Children());
    }
}

}  // namespace

Referee::Referee(ScriptedPlayer& player, Intent intent, Attempt attempt)
    : player_(player), attempt_(std::move(attempt)) {
    player_.intent_ = intent;
    // The seed fills the upper 32 bits and the load count the lower, so attempts after different
    // loads differ in luck while the same run repeats.
    player_.luck = Generator(std::uint64_t{attempt_.seed} << 32 | static_cast<std::uint32_t>(Scene::LoadCount()));
    EnterScene();
}

void Referee::Watch() {
    phase_ = GameManager::CurrentPhase();
    attempt_.objects = Scene::ObjectCount();
    CheckPoses(Scene::Roots());
}

void Referee::AfterFrame(float seconds) {
    attempt_.seconds = seconds;
    if (Scene::LoadCount() != loads_) {
        LeaveScene();
    } else if (!verdict_ && IsResultScreenOpen()) {
        attempt_.resultShown = true;
        Decide(PhaseName(phase_));
        // A finger or key still held from play must not carry over into the script that leaves the
        // screen.
        LetGo();
        script_.Start(player_.LeaveResultScreen());
    } else if (!verdict_ && player_.IsOver()) {
        Decide(PhaseName(phase_));
        over_ = IsDecided();
    }
}

void Referee::EnterScene() {
    loads_ = Scene::LoadCount();
    buildIndex_ = Scene::BuildIndex();
    verdict_.reset();
    attempt_.resultShown = false;
    LetGo();
    script_.Start(player_.EnterScene());
}

void Referee::LeaveScene() {
    // Going on to another scene, as from a lobby to its match, ends nothing.
    if (!verdict_ && Scene::BuildIndex() == buildIndex_) {
        // The phase is the last one watched. A reload from SUCCESS counts as SUCCESS, one from a
        // phase that is not final as RELOAD.
        Decide(IsFinal(phase_) ? std::string(PhaseName(phase_)) : Attempt::kReload);
    }
    over_ = IsDecided();
    if (!over_) EnterScene();
}

void Referee::Decide(std::string_view outcome) {
    attempt_.outcome = outcome;
    verdict_ = player_.Judge(attempt_);
}

void Referee::LetGo() {
    player_.finger.Lift();
    InputFeed::ReleaseAll();
}

Attempt Referee::Report() const {
    Attempt report = attempt_;
    if (!over_) report.outcome = Attempt::kOutOfTime;
    // An unfinished attempt suits only the random player, which has no result to reach.
    report.asMeant = over_ ? verdict_ == Verdict::AsMeant : player_.intent_ == Intent::Random;
    report.coins = ToInt(GameManager::Coins());
    return report;
}

}  // namespace Tarvo::Playtest
