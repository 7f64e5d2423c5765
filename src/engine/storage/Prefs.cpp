/*
 * Gives typed access to the PrefsStore service. Reads fall back to the caller's value, and writes
 * go straight to the store.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Service.h"
#include "engine/storage/PrefsStore.h"

namespace Tarvo::Prefs {

int GetInt(std::string_view key, int fallback) {
    // get_if gives null both for a null pointer and for a value of another type, so a key that
    // holds text also yields the fallback.
    const int* stored = std::get_if<int>(Service<PrefsStore>().Find(key));
    return stored ? *stored : fallback;
}

void SetInt(std::string_view key, int value) {
    Service<PrefsStore>().Set(key, value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* stored = std::get_if<std::string>(Service<PrefsStore>().Find(key));
    // Returns a copy, so the caller holds no pointer into the store.
    return stored ? *stored : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Service<PrefsStore>().Set(key, std::string(value));
}

void DeleteAll() {
    Service<PrefsStore>().DeleteAll();
}

}  // namespace Tarvo::Prefs
