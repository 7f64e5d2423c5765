// Rougher than `playtest --player random`: several screen shapes, hostile stored values, the development keys at any
// moment, and real play in between, so that the late phases get their share.
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "framework/Constants.h"
#include "playtest/Players.h"
#include "playtest/Session.h"

namespace Tarvo::Playtest {
namespace {

constexpr std::array<PixelSize, 3> kShapes{{{1080, 1920}, {1080, 1440}, {1080, 2400}}};
// Hostile values come every other round and the three shapes take turns, so each pairing comes up
// once in 6 rounds and twice in 12.
constexpr int kRounds = 12;

// On average one key in five gets text where the others get a number, so that reading a value of
// the wrong kind is tried too.
void StoreHostileValues(Generator& chance) {
    using namespace Constants;
    constexpr std::array kNumbers{std::numeric_limits<int>::min(), -1000, -1, 0, 150, 100'000,
                                  std::numeric_limits<int>::max()};
    for (const std::string_view key : {CurrentLevel, HighScore, Coins, CoinsLevel, SpeedLevel, PowerLevel, OfflineLevel,
                                       OfflineTime, RANK, PARAM1, PARAM2, std::string_view("CRUSHER_FUEL"),
                                       std::string_view("CRUSHER_LENGTH"), std::string_view("CRUSHER_DAMAGE")}) {
        if (chance.Chance(0.2f)) {
            Prefs::SetString(key, chance.Chance(0.5f) ? "rubbish" : "1");
        } else {
            Prefs::SetInt(key, chance.Pick(kNumbers));
        }
    }
}

void PressDevelopmentKey(Session& game, Generator& chance) {
    constexpr std::array kKeys{Key::R, Key::D, Key::N, Key::A};
    const Key key = chance.Pick(kKeys);
    InputFeed::KeyDown(key);
    // A step in between lets the game run with the key held before it is let go.
    game.Step();
    InputFeed::KeyUp(key);
}

/// The most objects that were alive at any look.
int RunRound(const std::string& name, int round, double seconds, bool canWin) {
    // Seeded by the round alone, so that a round starts from the same draws whenever it is run.
    Generator chance(round);
    const bool hostile = round % 2 == 1;
    // Round 4, for example, gets seed 5, the 1080 by 1440 shape and no hostile values. The lambda
    // holds chance and hostile by reference, so both are declared before the session and outlive
    // it.
    Session game(
        name,
        {.seed = static_cast<std::uint32_t>(round + 1), .size = kShapes.at(round % kShapes.size()), .prepare = [&] {
             if (hostile) StoreHostileValues(chance);
         }});
    int objects = 0;
    // Checked only between stretches of play, so a round can run past its time by the length of
    // the last one.
    while (game.Seconds() < seconds) {
        // An entry without a player of its own gets random play only.
        if (canWin && chance.Chance(0.3f)) {
            Scene::Reload();
            game.Step();
            // The object count of this stretch is dropped; only random play feeds the peak.
            game.Play(Intent::Win, chance.Float(5, 60));
        }
        objects = std::max(objects, game.Play(Intent::Random, chance.Float(0.2f, 15)).objects);
        if (chance.Chance(0.5f)) PressDevelopmentKey(game, chance);
    }
    return objects;
}

}  // namespace
}  // namespace Tarvo::Playtest

int main(int argc, char** argv) {
    using namespace Tarvo;
    std::string name = "jelvo";
    std::optional<int> minutes;
    CommandLine line("soak",
                     "Mistreats one entry for a long time. It fails on an error or a pose that is not a number.");
    line.Text("NAME", name, "The game or sample");
    line.Count("--minutes", minutes, "Game time in all (default: 60)");
    return line.Run(argc, argv, [&] {
        std::string peaks;
        for (int round = 0; round < Playtest::kRounds; ++round) {
            // The default of 60 minutes gives each of the 12 rounds 300 seconds of game time.
            const double seconds = 60.0 * minutes.value_or(60) / Playtest::kRounds;
            peaks += fmt::format(" {}", Playtest::RunRound(name, round, seconds, Playtest::HasOwnPlayer(name)));
        }
        // The peaks stand in the order of the rounds. They are there to be read and do not change
        // the value returned.
        fmt::print("{}: most objects in each round:{}\n", name, peaks);
        return 0;
    });
}
