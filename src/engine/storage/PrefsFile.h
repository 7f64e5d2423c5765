#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Tarvo {

using PrefValue = std::variant<int, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// The SQLite file behind the preferences. Every operation throws a Trouble when it fails.
class PrefsFile {
public:
    struct Trouble : Error {
        Trouble(const std::string& what, bool isDamage) : Error(what), damaged(isDamage) {}
        bool damaged;  ///< The file's content is at fault, not the disk, the access rights or another process.
    };

    enum class Access {
        ReadWrite,  ///< Makes the file if there is none.
        ReadOnly,   ///< Never writes, truncates or renames the file; Write and DeleteAll then throw.
    };

    explicit PrefsFile(const std::filesystem::path& path, Access access = Access::ReadWrite);

    PrefTable ReadAll();
    /// Another process has written since the last ReadAll.
    bool HasChanged() { return Version() != versionRead_; }
    void Write(std::string_view key, const PrefValue& value);
    void DeleteAll() { Execute("DELETE FROM prefs"); }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Open(const std::string& name, int flags);
    void OpenForWriting(const std::filesystem::path& path);
    void OpenForReading(const std::filesystem::path& path);
    void UseWriteAheadLog();
    void CheckIntegrity();
    std::int64_t Version();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int status) const;

    std::unique_ptr<sqlite3, Closer> database_;
    Statement write_, version_;
    std::int64_t versionRead_ = 0;
};

}  // namespace Tarvo
