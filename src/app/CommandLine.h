#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/PixelSize.h"

namespace Tarvo {

/// The options of one of our programs. Each is read into the variable given, which keeps its value if it is absent.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& purpose);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes is a positional argument.
    void Text(const std::string& name, std::string& value, const std::string& help);
    void Folder(const std::string& name, std::filesystem::path& value, const std::string& help);
    /// A whole number, 1 or more.
    void Count(const std::string& name, std::optional<int>& value, const std::string& help);
    void Seconds(const std::string& name, std::optional<float>& value, const std::string& help);
    void Seed(const std::string& name, std::uint32_t& value, const std::string& help);
    /// Written as WxH.
    void Size(const std::string& name, std::optional<PixelSize>& value, const std::string& help);

    /// Reads the options, answers --help and --version, and otherwise gives the exit status of `program`. A bad option
    /// or an exception becomes one line on stderr and a non-zero status.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace Tarvo
