#pragma once

#include <filesystem>

/// Where the player's progress is kept.
namespace Tarvo::DataFolder {

/// `$XDG_DATA_HOME/tarvo`, or else `~/.local/share/tarvo`.
std::filesystem::path Default();

/// Makes the folder if need be and opens the preferences in it, until the engine shuts down. Never fails: a damaged
/// store is set aside, and where nothing can be written play goes on unsaved from what is stored, each with a warning.
void Use(const std::filesystem::path& folder);

/// Empty until Use is called.
const std::filesystem::path& Path();

}  // namespace Tarvo::DataFolder
