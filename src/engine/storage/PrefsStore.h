#pragma once

#include <optional>

#include "engine/storage/PrefsFile.h"

namespace Tarvo {

/// The preferences in memory, written through to a file once one is open. Trouble with the file never stops play.
class PrefsStore {
public:
    void Open(const std::filesystem::path& path);

    /// Null when missing. What another process has stored shows from the next frame on.
    const PrefValue* Find(std::string_view key);
    void Set(std::string_view key, PrefValue value);
    void DeleteAll();

private:
    void Load();
    void SetAside(const Error& damage) const;
    void GoOnUnsaved(const Error& trouble);
    void WithFile(const auto& use);

    std::filesystem::path path_;
    std::optional<PrefsFile> file_;
    PrefTable table_;
    std::int64_t checkedFrame_ = -1;
};

}  // namespace Tarvo
