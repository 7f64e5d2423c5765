#include "engine/storage/PrefsStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tarvo {

namespace fs = std::filesystem;

void PrefsStore::WithFile(const auto& use) {
    try {
        if (file_) use(*file_);
    } catch (const Error& trouble) {
        GoOnUnsaved(trouble);
    }
}

void PrefsStore::Open(const fs::path& path) {
    path_ = path;
    table_.clear();
    try {
        try {
            Load();
        } catch (const PrefsFile::Trouble& trouble) {
            if (!trouble.damaged) throw;
            file_.reset();
            SetAside(trouble);
            Load();
        }
    } catch (const Error& trouble) {
        GoOnUnsaved(trouble);
    }
}

void PrefsStore::Load() {
    table_ = file_.emplace(path_).ReadAll();
}

void PrefsStore::SetAside(const Error& damage) const {
    std::error_code error;
    std::string aside = path_.string() + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", path_.string(), n);

    fs::rename(path_, aside, error);
    if (error) Fail("{}", damage.what());
    for (const char* companion : {"-wal", "-shm"}) fs::rename(path_.string() + companion, aside + companion, error);
    Log::Warning("the saved progress is damaged ({}); it is kept as {} and play starts fresh", damage.what(), aside);
}

void PrefsStore::GoOnUnsaved(const Error& trouble) {
    Log::Warning("cannot save to {} ({}); play goes on unsaved", path_.string(), trouble.what());
    file_.reset();
}

const PrefValue* PrefsStore::Find(std::string_view key) {
    if (std::exchange(checkedFrame_, Time::Frame()) != Time::Frame()) {
        WithFile([this](PrefsFile& file) {
            if (file.HasChanged()) table_ = file.ReadAll();
        });
    }
    const auto found = table_.find(key);
    return found == table_.end() ? nullptr : &found->second;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    WithFile([&](PrefsFile& file) { file.Write(key, value); });
    table_.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::DeleteAll() {
    WithFile([](PrefsFile& file) { file.DeleteAll(); });
    table_.clear();
}

}  // namespace Tarvo
