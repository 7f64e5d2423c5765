#pragma once

#include <filesystem>

namespace TurningSample {

/// The workshop's stored record. It shares nothing with the games' progress.
struct PlayerData {
    int levelIndex = 1;
    int moneyScore = 0;

    /// Set by LevelManager::Load. While it is empty the record is kept in memory.
    static std::filesystem::path& FilePath();

    /// Replaces the file in one step. Where that cannot be done, play goes on unsaved with a warning.
    void Save() const;
    /// A missing file is created empty. One that holds no record changes nothing here, and is set aside if damaged.
    void Load();
};

}  // namespace TurningSample
