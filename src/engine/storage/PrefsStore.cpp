#include "engine/storage/PrefsStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tarvo {

namespace fs = std::filesystem;

namespace {

/// The write-ahead log's side files, which belong with the file they sit beside.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

}  // namespace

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
        Load();
    } catch (const PrefsFile::Trouble& trouble) {
        file_.reset();
        if (trouble.damaged) {
            SetAsideAndLoad(trouble);
        } else {
            LoadUnsaved(trouble);
        }
    }
}

void PrefsStore::Load() {
    table_ = file_.emplace(path_).ReadAll();
}

// The damaged file is moved out of the way only where a fresh one can take its place: on a full disk it stays.
void PrefsStore::SetAsideAndLoad(const Error& damage) {
    const std::optional<std::string> aside = SetAside();
    if (!aside) {
        KeepDamaged(damage);
        return;
    }
    try {
        Load();
        Log::Warning("the saved progress is damaged ({}); it is kept as {} and play starts fresh", damage.what(),
                     *aside);
    } catch (const Error&) {
        file_.reset();
        PutBack(*aside);
        KeepDamaged(damage);
    }
}

// Where the file cannot be written, play goes on from what it holds, and the file is never touched.
void PrefsStore::LoadUnsaved(const Error& trouble) {
    try {
        table_ = PrefsFile(path_, PrefsFile::Access::ReadOnly).ReadAll();
    } catch (const PrefsFile::Trouble& unreadable) {
        if (unreadable.damaged) {
            KeepDamaged(unreadable);
            return;
        }
    }
    GoOnUnsaved(trouble);
}

std::optional<std::string> PrefsStore::SetAside() const {
    std::error_code error;
    std::string aside = path_.string() + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", path_.string(), n);

    fs::rename(path_, aside, error);
    if (error) return std::nullopt;
    for (const char* companion : kCompanions) fs::rename(path_.string() + companion, aside + companion, error);
    return aside;
}

// What a failed start of a fresh file left in the damaged one's place goes; the damaged file's own log stays with it.
void PrefsStore::PutBack(const std::string& aside) const {
    std::error_code error;
    for (const char* companion : kCompanions) {
        const std::string from = aside + companion, to = path_.string() + companion;
        if (fs::exists(from, error)) {
            fs::rename(from, to, error);
        } else {
            fs::remove(to, error);
        }
    }
    fs::rename(aside, path_, error);
}

void PrefsStore::KeepDamaged(const Error& damage) const {
    Log::Warning(
        "the saved progress in {} is damaged ({}) and cannot be set aside; it is left as it is and play "
        "starts fresh, unsaved",
        path_.string(), damage.what());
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
