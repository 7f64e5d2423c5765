/*
 * Drives the engine frame by frame without a window, and plays attempts in it. Play and
 * PlayToResult put a Referee around a player and hand it to Run, which calls it before, during and
 * after each frame until the attempt ends or its time is up. Time here is the sum of the frame
 * lengths, not what a wall clock would show. A run that ends stranded leaves a flag, on which
 * NextAttempt reloads the scene before the next attempt.
 */
#include "playtest/Session.h"

#include "engine/core/Clock.h"
#include "engine/platform/Photographer.h"
#include "engine/render/BuildDrawList.h"
#include "engine/storage/DataFolder.h"
#include "playtest/Players.h"
#include "playtest/Referee.h"

namespace Tarvo::Playtest {
namespace {

constexpr std::chrono::sys_days kFixedDate = std::chrono::year{2024} / 6 / 1;
/// Keeps rounding from adding a frame to a span of a whole number of frames.
constexpr double kTolerance = 1e-4;

}  // namespace

Session::Session(const CatalogEntry& entry, const SessionOptions& options)
    : engine_(options.seed), name_(entry.name), seed_(options.seed) {
    const bool throwaway = options.dataDir.empty();
    // The order matters: the data folder is chosen before the level is set, since the level is a
    // stored value, and all of it comes before Start builds the scene. `prepare` runs last, so it
    // can still change what the options have set.
    Clock::Replace(std::make_shared<SimulatedClock>(throwaway ? kFixedDate : std::chrono::system_clock::now(), seed_));
    if (!throwaway) DataFolder::Use(options.dataDir);
    if (options.size) FitScreenTo(*options.size);
    if (options.level) GameManager::SetCurrentLevel(*options.level);
    if (!options.shots.empty()) album_.emplace(options.shots);
    if (options.prepare) options.prepare();
    engine_.Start(entry.scenes);
}

// Defined here, where Photographer is a complete type: the header only declares it, and unique_ptr
// could not delete it there.
Session::~Session() = default;

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
}

void Session::RunFor(float realSeconds) {
    RunUntil([] { return false; }, realSeconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    const double deadline = seconds_ + realSeconds - kTolerance;
    // The condition is asked before the deadline, so one that comes true in the last frame still
    // counts as met.
    while (!condition()) {
        if (seconds_ >= deadline) return false;
        RunFrame();
    }
    return true;
}

Attempt Session::Play(Intent intent, std::optional<float> seconds) {
    return Play(PlayerFor(intent), intent, seconds);
}

Attempt Session::Play(ScriptedPlayer& player, Intent intent, std::optional<float> seconds) {
    Referee referee(player, intent, NextAttempt());
    return Run(referee, seconds, /*stopAtResult=*/false);
}

void Session::PlayToResult(Intent intent) {
    Referee referee(PlayerFor(intent), intent, NextAttempt());
    const Attempt attempt = Run(referee, {}, /*stopAtResult=*/true);
    if (!referee.IsDecided()) Fail("{}: no result after {:.0f} s", attempt.Name(), attempt.seconds);
}

Attempt Session::NextAttempt() {
    // The exchange clears the flag, so one stranded run causes one reload. The extra frame runs
    // before the new Referee is built, and is not charged to the new attempt.
    if (std::exchange(stranded_, false)) {
        Scene::Reload();
        RunFrame();
    }
    return {.game = name_, .level = GameManager::CurrentLevel(), .seed = seed_};
}

ScriptedPlayer& Session::PlayerFor(Intent intent) {
    // Made on first use and then kept, one for each intent, so a player carries its state from one
    // attempt to the next.
    std::unique_ptr<ScriptedPlayer>& player = players_[intent];
    if (!player) player = MakePlayer(name_, intent);
    return *player;
}

Attempt Session::Run(Referee& referee, std::optional<float> seconds, bool stopAtResult) {
    const double start = seconds_;
    const double deadline = start + seconds.value_or(referee.Patience()) - kTolerance;
    costs_ = {};
    try {
        while (!(stopAtResult ? referee.IsDecided() : referee.IsOver()) && seconds_ < deadline) {
            referee.BeforeFrame();
            RunFrame(&referee);
            // The referee gets the time since this attempt began, while seconds_ runs on through
            // the whole session.
            referee.AfterFrame(static_cast<float>(seconds_ - start));
        }
    } catch (const std::exception& error) {
        Fail("{}, {:.2f} s into the run: {}", referee.Report().Name(), seconds_, error.what());
    }
    stranded_ = referee.IsStranded();
    Attempt attempt = referee.Report();
    costs_.ReportTo(attempt);
    return attempt;
}

void Session::RunFrame(Referee* referee) {
    const double length = 1.0 / Time::TargetFrameRate();
    const int loads = Scene::LoadCount();
    // Counted before the frame runs, so the album is asked about the time at the frame's end.
    seconds_ += length;

    double start = ThreadMilliseconds();
    engine_.RunFrame(static_cast<float>(length), [&] {
        BuildDrawList(drawList_);
        // Watching and taking pictures are not the game's work, so their time is added to `start`
        // and drops out of the cost. With a start of 100 ms, a pause of 5 and an end of 112, the
        // frame costs 7 ms.
        const double paused = ThreadMilliseconds();
        if (referee) referee->Watch();
        if (const auto file = album_ ? album_->FileForFrame(seconds_ + kTolerance) : std::nullopt) Shoot(*file);
        start += ThreadMilliseconds() - paused;
    });
    // Loading a scene has a budget of its own.
    if (referee && Scene::LoadCount() == loads) {
        costs_.Add(static_cast<float>(ThreadMilliseconds() - start), drawList_.Stats());
    }
}

void Session::Shoot(const std::filesystem::path& file) {
    // Before the first frame no draw list has been built, so it is done here.
    if (seconds_ == 0) BuildDrawList(drawList_);
    if (!photographer_) photographer_ = std::make_unique<Photographer>();
    SavePng(photographer_->Take(drawList_), file);
}

}  // namespace Tarvo::Playtest
