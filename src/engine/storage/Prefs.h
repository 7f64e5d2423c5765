#pragma once

#include <string>
#include <string_view>

/// Integers and texts by key, kept in the data folder (in memory while there is none). Every set is stored before it
/// returns; reads are cheap enough for every frame.
namespace Tarvo::Prefs {

/// `fallback` when the key is missing or holds a text. A stored number that does not fit saturates.
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

/// `fallback` when the key is missing or holds a number.
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetString(std::string_view key, std::string_view value);

void DeleteAll();

}  // namespace Tarvo::Prefs
