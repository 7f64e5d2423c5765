#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

/// The files that ship with the programs, by their path below assets/. A missing or malformed one is an Error.
namespace Tarvo::Assets {

/// ../share/tarvo/assets as seen from the executable, unless another is in use.
const std::filesystem::path& Folder();
/// Reads from `folder` until the engine shuts down.
void UseFolder(std::filesystem::path folder);

bool Exists(std::string_view path);
std::string LoadText(std::string_view path);
/// Parsed once and kept across scene loads.
Json LoadJson(std::string_view path);

}  // namespace Tarvo::Assets
