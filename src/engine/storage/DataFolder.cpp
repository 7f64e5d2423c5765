/*
 * Chooses and opens the folder for saved data. Default only works out a path; Use makes the
 * folder, records it for Path and opens the preferences store inside it.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include "engine/core/Service.h"
#include "engine/storage/PrefsStore.h"

namespace Tarvo::DataFolder {
namespace {

namespace fs = std::filesystem;

struct State {
    fs::path folder;
};

fs::path FromEnvironment(const char* variable) {
    // getenv returns null for an unset variable, and a path must not be built from null.
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path Default() {
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one. /data gives /data/tarvo.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "tarvo";
}

void Use(const fs::path& folder) {
    std::error_code reportedByOpen;
    // Comes before Open, which needs the folder for its file. The error code overload reports a
    // failure without throwing, so Open is still reached.
    fs::create_directories(folder, reportedByOpen);
    Service<State>().folder = folder;
    Service<PrefsStore>().Open(folder / "prefs.db");
}

const fs::path& Path() {
    return Service<State>().folder;
}

}  // namespace Tarvo::DataFolder
