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

/// A file that is a list of at least one thing, such as a game's layouts, each turned into a value by `read`.
template <class T>
std::vector<T> LoadList(std::string_view path, T (*read)(const Json&)) {
    const Json file = LoadJson(path);
    std::vector<T> values;
    for (const Json& item : file.Items()) values.push_back(read(item));
    if (values.empty()) file.Reject("the list must not be empty");
    return values;
}

}  // namespace Tarvo::Assets
