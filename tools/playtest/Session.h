#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "app/Catalog.h"
#include "app/PixelSize.h"
#include "playtest/Album.h"
#include "playtest/FrameCosts.h"
#include "playtest/ScriptedPlayer.h"

namespace Tarvo {
class Photographer;
}

namespace Tarvo::Playtest {

class Referee;

struct SessionOptions {
    std::optional<int> level;  ///< Otherwise the stored one.
    std::uint32_t seed = 1;
    std::optional<PixelSize> size;
    std::filesystem::path dataDir;  ///< Otherwise a throwaway store, and a fixed date.
    std::filesystem::path shots;    ///< A folder for pictures of the run.
    /// Runs before the first scene is built: the place to store values or to set sinks.
    std::function<void()> prepare;
};

/// One run of an entry without a window, as fast as it goes. It owns the Engine, so there is one at a time.
///
///     EXPECT_THAT(Session("snake", {.level = 3, .seed = 7}).Play(Intent::Win), EndedAsMeant());
class Session {
public:
    explicit Session(std::string_view name, const SessionOptions& options = {}) : Session(FindEntry(name), options) {}
    explicit Session(const CatalogEntry& entry, const SessionOptions& options = {});
    ~Session();

    void Step(int frames = 1);
    void RunFor(float realSeconds);
    /// Runs frames until the condition holds; false if the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float realSeconds = 60);

    /// Plays one attempt, on through the result screen to the next scene, for at most `seconds` or else for as long
    /// as the player's patience lasts. An Error on the way is passed on with the game, the level and the seed.
    Attempt Play(Intent intent, std::optional<float> seconds = {});
    Attempt Play(ScriptedPlayer& player, Intent intent, std::optional<float> seconds = {});
    /// Stops as soon as the outcome is known, leaving the result screen open. Running out of time is an Error.
    void PlayToResult(Intent intent);

    /// Saves the last frame as a PNG.
    void Shoot(const std::filesystem::path& file);
    /// Real seconds since the session began.
    double Seconds() const { return seconds_; }

private:
    Attempt Run(Referee& referee, std::optional<float> seconds, bool stopAtResult);
    void RunFrame(Referee* referee = nullptr);
    Attempt NextAttempt();
    ScriptedPlayer& PlayerFor(Intent intent);

    Engine engine_;
    std::string name_;
    std::uint32_t seed_;
    double seconds_ = 0;
    bool stranded_ = false;
    std::map<Intent, std::unique_ptr<ScriptedPlayer>> players_;
    std::unique_ptr<Photographer> photographer_;
    std::optional<Album> album_;
    DrawList drawList_;
    FrameCosts costs_;
};

}  // namespace Tarvo::Playtest
