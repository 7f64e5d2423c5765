/*
 * Finds the scripted player for a catalog entry. One table says which entries have a player of
 * their own and whether it can also lose; HasOwnPlayer and MakePlayer both read it. The random
 * player stands outside the table, as it serves any entry.
 */
#include "playtest/Players.h"

#include "playtest/players/AnimalsPlayer.h"
#include "playtest/players/CoasterPlayer.h"
#include "playtest/players/CrusherPlayer.h"
#include "playtest/players/DiggerPlayer.h"
#include "playtest/players/DrawPlayer.h"
#include "playtest/players/DunkFlipper.h"
#include "playtest/players/GiantPlayer.h"
#include "playtest/players/GrovnikPlayer.h"
#include "playtest/players/HeroPlayer.h"
#include "playtest/players/JelvoPlayer.h"
#include "playtest/players/MarqueePicker.h"
#include "playtest/players/MatchPlayer.h"
#include "playtest/players/PancakePlayer.h"
#include "playtest/players/PingpongRallier.h"
#include "playtest/players/PlantGardener.h"
#include "playtest/players/PullupsTapper.h"
#include "playtest/players/RandomPlayer.h"
#include "playtest/players/RouletteContender.h"
#include "playtest/players/ShieldBearer.h"
#include "playtest/players/SlicePlayer.h"
#include "playtest/players/SnakePlayer.h"
#include "playtest/players/VantilePlayer.h"

namespace Tarvo::Playtest {
namespace {

// A row marked Win makes MakePlayer refuse to lose that entry.
enum class Can { Win, WinAndLose };

// Holds a maker rather than a player, so nothing is built until it is asked for, and each call
// gives a fresh one.
struct Row {
    std::string_view entry;
    std::unique_ptr<ScriptedPlayer> (*make)();
    Can can = Can::WinAndLose;
};

// Gives the makers of all player types one signature, so that a row can hold a plain function
// pointer.
template <class Player>
std::unique_ptr<ScriptedPlayer> Make() {
    return std::make_unique<Player>();
}

// Built on the first call and never changed. It must be returned by reference: the callers compare
// iterators from separate calls, which is valid only within one vector.
const std::vector<Row>& Table() {
    // clang-format off
    static const std::vector<Row> rows{
        {"jelvo", Make<JelvoPlayer>},
        {"hero", Make<HeroPlayer>},
        {"roulette", Make<RouletteContender>},
        {"snake", Make<SnakePlayer>},
        {"vantile", Make<VantilePlayer>, Can::Win},
        {"shield", Make<ShieldBearer>},
        {"giant", Make<GiantPlayer>},
        {"grovnik", Make<GrovnikPlayer>},
        {"digger", Make<DiggerPlayer>},
        {"pullups", Make<PullupsTapper>},
        {"plant", Make<PlantGardener>},
        {"pingpong", Make<PingpongRallier>},
        {"coaster", Make<CoasterPlayer>},
        {"crusher", Make<CrusherPlayer>},
        {"marquee", Make<MarqueePicker>},
        {"draw", Make<DrawPlayer>},
        {"pancake", Make<PancakePlayer>},
        {"match", Make<MatchPlayer>},
        {"dunk", Make<DunkFlipper>},
        {"slice", Make<SlicePlayer>, Can::Win},
        {"animals", Make<AnimalsPlayer>},
        {"pullups-needle", Make<PullupsTapper>},
    };
    // clang-format on
    return rows;
}

}  // namespace

// Only these exact lower-case words match. Others give nothing rather than an error, so that the
// console can refuse the command while the command line fails the run.
std::optional<Intent> IntentNamed(std::string_view name) {
    if (name == "win") return Intent::Win;
    if (name == "lose") return Intent::Lose;
    if (name == "random") return Intent::Random;
    return std::nullopt;
}

// Also true for an entry whose player can only win.
bool HasOwnPlayer(std::string_view entry) {
    return std::ranges::find(Table(), entry, &Row::entry) != Table().end();
}

// The new player does not know its intent yet; Referee sets it before starting a script.
std::unique_ptr<ScriptedPlayer> MakePlayer(std::string_view entry, Intent intent) {
    // Comes before the lookup, so that an entry without a row can still be played at random.
    if (intent == Intent::Random) return Make<RandomPlayer>();
    const auto row = std::ranges::find(Table(), entry, &Row::entry);
    if (row == Table().end()) Fail("{} has no player that wins or loses; use --player random", entry);
    // For example, slice with Win gets its player, but slice with Lose ends here.
    if (intent == Intent::Lose && row->can == Can::Win) Fail("{} cannot be lost; use --player win or random", entry);
    return row->make();
}

}  // namespace Tarvo::Playtest
