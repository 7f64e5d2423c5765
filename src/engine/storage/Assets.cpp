/*
 * Finds, reads and caches asset files below one folder. The folder and the parsed files live
 * together in one State service, so both change at once. LoadJson goes through LoadText, which
 * turns an unreadable file into an error.
 */
#include "engine/storage/Assets.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Service.h"

namespace Tarvo::Assets {
namespace {

namespace fs = std::filesystem;

fs::path BesideExecutable() {
    std::error_code error;
    // Climbs from the program past its own folder: /opt/game/bin/play leads to
    // /opt/game/share/tarvo/assets.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/tarvo/assets";
}

struct State {
    fs::path folder = BesideExecutable();
    std::map<std::string, Json, std::less<>> parsed;
};

}  // namespace

const fs::path& Folder() {
    return Service<State>().folder;
}

void UseFolder(fs::path folder) {
    // Replaces the whole state. The cache is keyed by relative path, so entries kept from the old
    // folder would answer for files in the new one.
    Service<State>() = {std::move(folder), {}};
}

bool Exists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(Folder() / path, error);
}

std::string LoadText(std::string_view path) {
    const fs::path whole = Folder() / path;
    const std::ifstream file(whole, std::ios::binary);
    // On Linux a directory can be opened as a stream, so the stream's state alone does not prove
    // that there is a file.
    if (!file || !Exists(path)) Fail("cannot read the asset {}; restore that file", whole.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json LoadJson(std::string_view path) {
    auto& parsed = Service<State>().parsed;
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    // Parsing finishes before the entry is made, so a file that fails leaves nothing in the cache.
    return parsed.emplace(path, Json::Parse(LoadText(path), fmt::format("assets/{}", path))).first->second;
}

}  // namespace Tarvo::Assets
