/*
 * Reads the command line into Options, checks them, and only then opens a session. The session
 * goes either to the console or to a scripted player. Winning and losing players play a set number
 * of attempts, each of which should go as meant, while the random one plays until its time or its
 * attempts run out. A false result from either way becomes exit code 1.
 */
#include <climits>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Console.h"
#include "playtest/Players.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kRandomSeconds = 60;

// Attempts and seconds stay optional because their defaults depend on the player, and because the
// console must tell whether they were given at all.
struct Options {
    std::string name;
    SessionOptions session;
    std::string player;
    std::optional<int> attempts;
    std::optional<float> seconds;
    bool console = false;
};

void Print(const Attempt& attempt) {
    // Flushed at once, so that a reader gets each result as its attempt ends.
    std::cout << attempt.JsonLine() << '\n' << std::flush;
}

void Mash(Session& session, const Options& options) {
    // The limit is for all attempts together, so each gets what is left: with 60 in all and 45
    // gone, the next one gets 15.
    const double end = options.seconds.value_or(kRandomSeconds);
    // Without a given number the count is as good as endless, and time ends the loop.
    for (int left = options.attempts.value_or(INT_MAX); left > 0; --left) {
        const Attempt attempt = session.Play(Intent::Random, static_cast<float>(end - session.Seconds()));
        Print(attempt);
        // The second test keeps an attempt from starting with no time left.
        if (attempt.outcome == Attempt::kOutOfTime || session.Seconds() >= end) return;
    }
}

// Here the seconds limit each attempt afresh, unlike in Mash.
bool PlayAttempts(Session& session, Intent intent, const Options& options) {
    bool allAsMeant = true;
    for (int played = 0; played < options.attempts.value_or(1); ++played) {
        const Attempt attempt = session.Play(intent, options.seconds);
        Print(attempt);
        if (attempt.asMeant) continue;
        allAsMeant = false;
        fmt::print(stderr,
                   "playtest: {}: attempt {} did not go as the {} player meant; it ended in {} after {:.1f} s\n",
                   attempt.Name(), played + 1, options.player, attempt.outcome, attempt.seconds);
        // After other misses the series goes on, but running out of time ends it.
        if (attempt.outcome == Attempt::kOutOfTime) break;
    }
    return allAsMeant;
}

bool Run(const Options& options) {
    if (options.name.empty()) Fail("name a game; `tarvo --list` prints the names");
    const CatalogEntry& entry = FindEntry(options.name);
    // The two sides differ when both ways are given and when neither is, so this one test catches
    // both mistakes.
    if (options.console != options.player.empty()) Fail("give either --player win|lose|random or --stdin");

    if (options.console) {
        if (options.attempts || options.seconds) Fail("--attempts and --seconds go with --player, not with --stdin");
        Session session(entry, options.session);
        return RunConsole(session, std::cin, std::cout);
    }

    const std::optional<Intent> intent = IntentNamed(options.player);
    if (!intent) Fail("--player takes win, lose or random, not \"{}\"", options.player);
    Session session(entry, options.session);
    if (intent != Intent::Random) return PlayAttempts(session, *intent, options);
    Mash(session, options);
    // The random player has no goal to miss, so only an error can make its run fail.
    return true;
}

}  // namespace
}  // namespace Tarvo::Playtest

int main(int argc, char** argv) {
    Tarvo::Playtest::Options options;
    Tarvo::CommandLine line("playtest", "Runs one of Tarvo's games without a window, as fast as it can.");
    line.Text("NAME", options.name, "The game or sample");
    line.Count("--level", options.session.level, "The level to start at (default: the stored one)");
    line.Seed("--seed", options.session.seed, "The same seed repeats a run (default: 1)");
    line.Size("--size", options.session.size, "The shape of the screen");
    line.Folder("--data-dir", options.session.dataDir, "Where progress is kept (default: nowhere)");
    line.Text("--player", options.player, "win, lose or random: a scripted player; prints a JSON line per attempt");
    line.Count("--attempts", options.attempts, "How many to play (default: 1, and for random no limit)");
    line.Seconds("--seconds", options.seconds, "The limit for each attempt; for random, for all (default: 60)");
    line.Folder("--shots", options.session.shots, "Save a picture each second, at each phase and of each result");
    line.Flag("--stdin", options.console,
              "Read commands: step N, down X Y, move X Y, up, keydown K, keyup K, shot FILE, find NAME_OR_TAG, "
              "autoplay win|lose");
    // The options are captured by reference because the calls above only bind their fields; the
    // values are there once the arguments have been parsed.
    return line.Run(argc, argv, [&options] { return Tarvo::Playtest::Run(options) ? 0 : 1; });
}
