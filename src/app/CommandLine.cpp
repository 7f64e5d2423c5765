/*
 * Declares command-line options on top of CLI11, whose types stay out of the header behind the
 * Parser struct. The typed options go through Parser::Add, which joins a parse function to the
 * phrase that its error message uses. A program first registers its variables, then calls Run,
 * which fills them and starts the work. The variables are held by reference, so they must live
 * until Run has returned.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <climits>

#include "app/ParseNumber.h"
#include "engine/core/Error.h"

namespace Tarvo {
namespace {

// Exit statuses: 1 when the program itself throws, 2 when the command line cannot be read.
constexpr int kFailed = 1, kBadUsage = 2;
constexpr int kShortestSide = 16, kLongestSide = 8192;

// Splits at the first 'x': "540x960" gives "540" and "960". In "540x960x2" the second part is
// "960x2", which ParseNumber refuses because it must use up the whole text. A missing side is
// refused as empty text.
std::optional<PixelSize> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseNumber(text.substr(0, cross), kShortestSide, kLongestSide);
    const auto height = ParseNumber(text.substr(cross + 1), kShortestSide, kLongestSide);
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

}  // namespace

struct CommandLine::Parser : CLI::App {
    using App::App;

    /// `parse` gives an optional, which is empty for a text that is not what is `expected`.
    CLI::Option* Add(const std::string& name, auto& value, const std::string& help, std::string expected, auto parse) {
        // The callback runs during parsing, long after Add has returned, so it copies what it
        // needs and refers only to the caller's variable.
        const auto read = [=, &value](const std::string& text) {
            const auto parsed = parse(text);
            // ValidationError is a ParseError, so Run reports it as bad usage. The variable is
            // still untouched at this point.
            if (!parsed) throw CLI::ValidationError(fmt::format("{} takes {}, not \"{}\"", name, expected, text));
            value = *parsed;
        };
        // Asking for a std::string makes CLI11 hand over the raw text, which leaves the checking
        // to `parse`.
        return add_option_function<std::string>(name, read, help);
    }
};

// CLI::App takes the description first and the name second, the reverse of this constructor.
CommandLine::CommandLine(const std::string& program, const std::string& purpose)
    : parser_(std::make_unique<Parser>(purpose, program)) {
    // TARVO_VERSION must be a string literal, as it is joined to the " " before it at compile
    // time.
    parser_->set_version_flag("--version", program + " " TARVO_VERSION, "Print the version and exit");
}

// Defined here because unique_ptr can delete a Parser only where the type is complete.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::Text(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help)->type_name("");
}

void CommandLine::Folder(const std::string& name, std::filesystem::path& value, const std::string& help) {
    // An empty text counts as no folder, so it is an error and does not become an empty path.
    const auto parse = [](const std::string& text) { return text.empty() ? std::nullopt : std::optional(text); };
    parser_->Add(name, value, help, "a folder", parse)->type_name("DIR");
}

void CommandLine::Count(const std::string& name, std::optional<int>& value, const std::string& help) {
    const auto parse = [](std::string_view text) { return ParseNumber(text, 1, INT_MAX); };
    parser_->Add(name, value, help, "a whole number from 1 up", parse)->type_name("N");
}

void CommandLine::Seconds(const std::string& name, std::optional<float>& value, const std::string& help) {
    // The bounds also turn away "nan" and "inf", which from_chars accepts as floats: the first
    // fails both comparisons, the second the upper one.
    const auto parse = [](std::string_view text) { return ParseNumber(text, 0.001f, 1e9f); };
    parser_->Add(name, value, help, "a number of seconds above 0", parse)->type_name("N");
}

void CommandLine::Seed(const std::string& name, std::uint32_t& value, const std::string& help) {
    // The type is spelled out because 0 and UINT32_MAX would deduce two different ones. For an
    // unsigned type from_chars takes no minus sign, so "-1" is refused.
    const auto parse = [](std::string_view text) { return ParseNumber<std::uint32_t>(text, 0, UINT32_MAX); };
    parser_->Add(name, value, help, fmt::format("a whole number from 0 to {}", UINT32_MAX), parse)->type_name("N");
}

void CommandLine::Size(const std::string& name, std::optional<PixelSize>& value, const std::string& help) {
    const std::string expected = fmt::format("a size like 540x960, each side {} to {}", kShortestSide, kLongestSide);
    parser_->Add(name, value, help, expected, ParseSize)->type_name("WxH");
}

// The order of the handlers matters. CLI11 throws Success for --help and --version, and Success is
// itself a ParseError, which in turn is a std::exception, so the narrower type has to come first.
// The program runs inside the same try, so its exceptions are reported here too.
int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    const std::string& name = parser_->get_name();
    try {
        parser_->parse(argc, argv);
        return program();
    } catch (const CLI::Success& answer) {
        return parser_->exit(answer);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{0}: {1}; see `{0} --help`\n", name, error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return kFailed;
    }
}

}  // namespace Tarvo
