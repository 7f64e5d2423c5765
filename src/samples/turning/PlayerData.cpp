/*
 * Stores the player's record as a line of JSON, in a file or, without a path, in a string held by
 * a service. Save writes a second file and renames it over the first. Load parses into a separate
 * record and takes it over when all of it could be read.
 */
#include "samples/turning/PlayerData.h"

#include <fmt/format.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Json.h"

namespace TurningSample {

using namespace Tarvo;

namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path file;
    std::string textWithoutFile;
};

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

bool WriteToDisk(const fs::path& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fflush empties the C library's buffer and fsync waits for the disk, so the rename in Save
    // never puts a half-written file in place.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

std::string ReadOrCreate(const fs::path& path) {
    // Append mode creates a missing file and leaves the content of an existing one alone.
    std::ofstream(path, std::ios::app).close();
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

void SetAside(const fs::path& file) {
    const fs::path aside = WithSuffix(file, ".damaged");
    std::error_code error;
    fs::rename(file, aside, error);
    Log::Warning("{} holds no valid record{}; starting afresh", file.string(),
                 error ? "" : " and is now " + aside.string());
}

}  // namespace

fs::path& PlayerData::FilePath() {
    return Service<Store>().file;
}

void PlayerData::Save() const {
    // Doubled braces print as single ones: level 3 with 250 money gives
    // {"levelIndex":3,"moneyScore":250}.
    const std::string text = fmt::format(R"({{"levelIndex":{},"moneyScore":{}}})", levelIndex, moneyScore);
    if (FilePath().empty()) {
        Service<Store>().textWithoutFile = text;
        return;
    }
    const fs::path fresh = WithSuffix(FilePath(), ".new");
    if (WriteToDisk(fresh, text) && std::rename(fresh.c_str(), FilePath().c_str()) == 0) return;
    std::error_code ignored;
    fs::remove(fresh, ignored);
    Log::Warning("cannot write {}; play goes on unsaved", FilePath().string());
}

void PlayerData::Load() {
    const std::string text = FilePath().empty() ? Service<Store>().textWithoutFile : ReadOrCreate(FilePath());
    if (text.empty()) return;
    try {
        const Json record = Json::Parse(text, FilePath().string());
        // An error halfway leaves the present values untouched, and a missing key gets its
        // default.
        PlayerData stored;
        // A stored 0 or -3 is read as level 1.
        if (record.Has("levelIndex")) stored.levelIndex = std::max(record["levelIndex"].Int(), 1);
        if (record.Has("moneyScore")) stored.moneyScore = record["moneyScore"].Int();
        *this = stored;
    } catch (const Error&) {
        SetAside(FilePath());
    }
}

}  // namespace TurningSample
