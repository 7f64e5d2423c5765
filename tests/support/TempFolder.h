/*
 * Gives a test a scratch folder on disk for as long as the object lives, with short ways to write
 * and read files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Error.h"

namespace Tarvo {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tarvo-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so the path is kept only after it succeeds.
        if (!mkdtemp(pattern.data())) Fail("cannot make {}", pattern);
        path_ = pattern;
    }
    // Two owners would both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void Write(std::string_view name, std::string_view text) const { std::ofstream(path_ / name) << text; }
    std::string Read(std::string_view name) const {
        std::ostringstream text;
        text << std::ifstream(path_ / name).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace Tarvo
