#pragma once

#include <optional>

#include "engine/storage/PrefsFile.h"

namespace Tarvo {

/// The preferences in memory, written through to a file once one is open. Trouble with the file never stops play:
/// a damaged file is set aside, and one that cannot be written is read and then left alone.
class PrefsStore {
public:
    void Open(const std::filesystem::path& path);

    /// Null when missing. What another process has stored shows from the next frame on.
    const PrefValue* Find(std::string_view key);
    void Set(std::string_view key, PrefValue value);
    void DeleteAll();

private:
    void Load();
    void SetAsideAndLoad(const Error& damage);
    void LoadUnsaved(const Error& trouble);
    /// Where the file went; nothing where it cannot be moved.
    std::optional<std::string> SetAside() const;
    void PutBack(const std::string& aside) const;
    void KeepDamaged(const Error& damage) const;
    void GoOnUnsaved(const Error& trouble);
    void WithFile(const auto& use);

    std::filesystem::path path_;
    std::optional<PrefsFile> file_;
    PrefTable table_;
    std::int64_t checkedFrame_ = -1;
};

}  // namespace Tarvo
