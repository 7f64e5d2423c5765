/*
 * Reads commands line by line, carries each out on the session or through the input feed, and
 * answers with the state of the screen as JSON. Execute splits off the first word and leaves the
 * rest to that command's parser. A parser or command that cannot go on throws a Refusal, which
 * RunConsole turns into an error in the answer; other errors pass through and end the run. Finger
 * and key commands only feed input, so the game needs frames from a later step or autoplay to
 * react to them.
 */
#include "playtest/Console.h"

#include <climits>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/ParseNumber.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "playtest/Players.h"

namespace Tarvo::Playtest {
namespace {

using Answer = nlohmann::ordered_json;

// The carriage return is here so that lines ending in CR LF read like those ending in LF.
constexpr std::string_view kBlanks = " \t\r";
constexpr float kFarthestPixel = 1e6f;

/// A fault in a command, as against one in the game, which ends the run.
struct Refusal : Error {
    using Error::Error;
};

template <class T>
T Require(std::optional<T> value, const char* otherwise) {
    if (!value) throw Refusal(otherwise);
    return *value;
}

std::string_view Trimmed(std::string_view text) {
    // For text that is all blanks the search gives npos, which min cuts down to the size, leaving
    // nothing.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // On empty text the search gives npos, and adding 1 wraps it to 0, so the result is empty too.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The first word, and all that follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Without a blank the whole text is the word and the rest is empty. "down  12 40" gives "down"
    // and "12 40".
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    return {text.substr(0, end), Trimmed(text.substr(end))};
}

Vec2 ParsePoint(std::string_view text) {
    const auto pixel = [](std::string_view word) {
        return Require(ParseNumber(word, -kFarthestPixel, kFarthestPixel), "expected X and Y in screen pixels");
    };
    const auto [x, y] = SplitWord(text);
    return {pixel(x), pixel(y)};
}

Key ParseKey(std::string_view text) {
    return Require(KeyNamed(text), "expected a key, such as r, 7, space or left");
}

/// A float's shortest form, rather than the long tail that it gets as a double.
double Tidy(float value) {
    // Widened directly, 0.1f would print as 0.10000000149011612; going through the text "0.1"
    // gives the double that prints as 0.1.
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

Vec2 ScreenPosition(const Object& object) {
    // A widget, or an object with one above or below it, has its position taken as screen pixels
    // already; only the others go through the camera.
    if (object.GetAbove<Widget>() || object.GetBelow<Widget>()) return Vec2(object.Position());
    const Ref<Camera> camera = Camera::FindMain();
    return camera ? Vec2(camera->WorldToScreen(object.Position())) : Vec2();
}

// No match is not an error: the answer then holds an empty array.
Answer Find(std::string_view nameOrTag) {
    Answer found = Answer::array();
    const auto matches = [nameOrTag](const Object& o) { return o.name == nameOrTag || o.tag == nameOrTag; };
    for (const Ref<Object>& object : Scene::FindAll(matches)) {
        const Vec3 position = object->Position();
        const Vec2 screen = ScreenPosition(*object);
        found.push_back({{"name", object->name},
                         {"position", {Tidy(position.x), Tidy(position.y), Tidy(position.z)}},
                         {"screen", {Tidy(screen.x), Tidy(screen.y)}}});
    }
    return found;
}

void Shoot(Session& session, std::string_view file) {
    if (file.empty()) throw Refusal("expected a file name");
    try {
        session.Shoot(file);
    } catch (const Error& error) {
        // Rethrown as a Refusal so that a picture that cannot be saved fails this command and not
        // the whole run.
        throw Refusal(error.what());
    }
}

void Autoplay(Session& session, std::string_view player) {
    const std::optional<Intent> intent = IntentNamed(player);
    // An unknown name gives an empty optional, which equals neither intent, so it is refused just
    // as random is. Past this line the optional holds a value.
    if (intent != Intent::Win && intent != Intent::Lose) throw Refusal("expected win or lose");
    session.PlayToResult(*intent);
}

/// Gives what the command adds to its answer.
Answer Execute(Session& session, std::string_view line) {
    const auto [command, rest] = SplitWord(line);
    if (command == "find") return {{"found", Find(rest)}};
    if (command == "step") {
        session.Step(Require(ParseNumber(rest, 0, INT_MAX), "expected a number of frames"));
    } else if (command == "down") {
        InputFeed::Down(ParsePoint(rest));
    } else if (command == "move") {
        InputFeed::Move(ParsePoint(rest));
    } else if (command == "up") {
        InputFeed::Up();
    } else if (command == "keydown") {
        InputFeed::KeyDown(ParseKey(rest));
    } else if (command == "keyup") {
        InputFeed::KeyUp(ParseKey(rest));
    } else if (command == "shot") {
        Shoot(session, rest);
    } else if (command == "autoplay") {
        Autoplay(session, rest);
    } else {
        throw Refusal("the commands are step, down, move, up, keydown, keyup, shot, find and autoplay");
    }
    // An empty object rather than null, so that merging it into the answer adds nothing.
    return Answer::object();
}

// The number of loads lets the sender notice that the scene changed between two answers.
Answer State() {
    Answer buttons = Answer::array();
    for (const Ui::ButtonInfo& button : Ui::VisibleButtons()) {
        buttons.push_back({{"name", button.name},
                           {"x", RoundToInt(button.center.x)},
                           {"y", RoundToInt(button.center.y)},
                           {"enabled", button.enabled}});
    }
    return {{"phase", PhaseName(GameManager::CurrentPhase())},
            {"time_scale", Tidy(Time::Scale())},
            {"loads", Scene::LoadCount()},
            {"texts", Ui::VisibleTexts()},
            {"buttons", buttons}};
}

}  // namespace

bool RunConsole(Session& session, std::istream& commands, std::ostream& answers) {
    bool allCarriedOut = true;
    for (std::string text; std::getline(commands, text);) {
        const std::string_view line = Trimmed(text);
        if (line.empty()) continue;

        Answer extra;
        try {
            extra = Execute(session, line);
        } catch (const Refusal& refusal) {
            extra = {{"error", fmt::format("{}: {}", line, refusal.what())}};
            // Later commands still run; only the return value remembers the refusal.
            allCarriedOut = false;
        }
        // Read after the command has run, so the answer shows its effect, even when it was
        // refused.
        Answer answer = State();
        answer.update(extra);
        // Invalid UTF-8, which a refused line may echo, is replaced instead of making dump throw.
        // The flush lets a sender wait for this answer before it writes its next command.
        answers << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << '\n' << std::flush;
    }
    return allCarriedOut;
}

}  // namespace Tarvo::Playtest
