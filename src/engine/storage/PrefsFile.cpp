#include "engine/storage/PrefsFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>

#include "engine/math/Scalar.h"

namespace Tarvo {
namespace {

constexpr int kPatienceMs = 5000;
constexpr int kRetryMs = 5;

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
    sqlite3_bind_text(statement, parameter, text.empty() ? "" : text.data(), Count(text), SQLITE_TRANSIENT);
}

/// `path` as a file URI, for the options that only a URI can carry. Every byte that a URI might read as syntax
/// (`?`, `#`, `%` and the like) is escaped, so that no folder name can add an option.
std::string UriOf(const std::filesystem::path& path) {
    std::error_code unknownFolder;  // Then the URI names nothing and opening it fails.
    std::string uri = "file://";
    for (const unsigned char byte : std::filesystem::absolute(path, unknownFolder).string()) {
        if (std::isalnum(byte) || std::strchr("/-._~", byte)) {
            uri += static_cast<char>(byte);
        } else {
            uri += fmt::format("%{:02X}", byte);
        }
    }
    return uri;
}

}  // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PrefsFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsFile::PrefsFile(const std::filesystem::path& path, Access access) {
    if (access == Access::ReadWrite) {
        OpenForWriting(path);
    } else {
        OpenForReading(path);
    }
    version_ = Prepare("PRAGMA data_version");
}

void PrefsFile::Open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    Check(status);
    sqlite3_busy_timeout(database, kPatienceMs);
}

void PrefsFile::OpenForWriting(const std::filesystem::path& path) {
    Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    UseWriteAheadLog();
    CheckIntegrity();
    Execute("PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    write_ = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
}

// A reader of a write-ahead log needs its side files, and cannot always make or change them: it then reads them
// without writing, into memory of its own. Where they are missing it reads the main file alone, as if nothing could
// change it, which misses only what a killed writer left in the log.
void PrefsFile::OpenForReading(const std::filesystem::path& path) {
    try {
        Open(UriOf(path) + "?mode=ro&readonly_shm=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        CheckIntegrity();
    } catch (const Trouble& trouble) {
        if (trouble.damaged) throw;
        Open(UriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        CheckIntegrity();
    }
}

// When two processes make the file at once, this is the one step that reports "busy" without waiting first.
void PrefsFile::UseWriteAheadLog() {
    const auto attempt = [this] { return sqlite3_exec(database_.get(), "PRAGMA journal_mode=WAL", {}, {}, {}); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    int status = attempt();
    while (status == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        sqlite3_sleep(kRetryMs);
        status = attempt();
    }
    Check(status);
}

void PrefsFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    if (TextAt(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);
}

PrefTable PrefsFile::ReadAll() {
    versionRead_ = Version();
    PrefTable table;
    const Statement statement = Prepare("SELECT key, value FROM prefs");
    sqlite3_stmt* row = statement.get();
    while (Check(sqlite3_step(row)) == SQLITE_ROW) {
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            table[TextAt(row, 0)] = ToInt(sqlite3_column_double(row, 1));
        } else if (type == SQLITE_TEXT) {
            table[TextAt(row, 0)] = TextAt(row, 1);
        }
    }
    return table;
}

void PrefsFile::Write(std::string_view key, const PrefValue& value) {
    if (!write_) throw Trouble("opened for reading only", false);
    BindText(write_.get(), 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(write_.get(), 2, *number);
    } else {
        BindText(write_.get(), 2, std::get<std::string>(value));
    }
    sqlite3_step(write_.get());
    Check(sqlite3_reset(write_.get()));
}

std::int64_t PrefsFile::Version() {
    sqlite3_step(version_.get());
    const std::int64_t version = sqlite3_column_int64(version_.get(), 0);
    Check(sqlite3_reset(version_.get()));
    return version;
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PrefsFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int PrefsFile::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // Our statements are fixed, so a plain SQLITE_ERROR means a table of some other shape.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw Trouble(status == SQLITE_ERROR ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(status), damaged);
}

}  // namespace Tarvo
