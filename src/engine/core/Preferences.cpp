/*
 * Keeps the whole table in memory and answers the getters from there; the database is read at
 * construction and written on each change. Construction tries to open the file for writing, tries
 * again after setting a damaged one aside, and as a last resort only reads it. From then on a null
 * `database` means that changes stay in memory.
 */
#include "engine/core/Preferences.h"

#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Null when the SQL cannot be compiled, for example because the table is missing, so callers test
// the result before they step it.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it counts the bytes of that text, and zeros
    // inside it survive. NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Tells a file that is not our store from one that merely cannot be reached or written just now.
bool IsDamage(int code) {
    // SQLITE_ERROR belongs here because a sound database whose `prefs` table lacks the expected
    // columns fails with it when the rows are selected.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path aside = file.string() + ".damaged";
    // Earlier damaged files are kept: for "prefs.db" the names tried are "prefs.db.damaged", then
    // "prefs.db.damaged2", "prefs.db.damaged3" and so on.
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n) {
        aside = fmt::format("{}.damaged{}", file.string(), n);
    }
    // The log and its index move along with the main file. Left behind, they would lie beside the
    // new database that is made under the old name.
    for (const char* ending : {"", "-wal", "-shm"}) {
        std::filesystem::rename(file.string() + ending, aside.string() + ending, ignored);
    }
    return aside;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    int code = Open(file);
    if (IsDamage(code)) {
        // The connection is closed before its files are renamed. The renaming itself happens
        // inside the log call's arguments, and so before the second `Open`.
        database.reset();
        Log::Error("{} is unreadable ({}); it is set aside as {}", file.string(), sqlite3_errstr(code),
                   SetAside(file).filename().string());
        code = Open(file);
    }
    if (code == SQLITE_OK) return;

    Log::Error("{} cannot be written ({}); progress will not be saved", file.string(), sqlite3_errstr(code));
    // `Store`, `DeleteKey` and `DeleteAll` take a null connection as the sign to change `values`
    // alone.
    database.reset();
    ReadWithoutWriting(file);
}

int Preferences::Open(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    int code = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands back a connection even when opening fails, so it is owned before the
    // code is looked at.
    database.reset(opened);
    if (code != SQLITE_OK) return code;

    // A lock held by another connection is waited for up to 200 milliseconds before a statement
    // fails as busy.
    sqlite3_busy_timeout(opened, 200);
    code = sqlite3_exec(opened,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                        nullptr, nullptr, nullptr);
    // The result of reading counts as the result of opening, so damage that shows only in the rows
    // still gets the file set aside.
    return code == SQLITE_OK ? ReadAll(opened) : code;
}

void Preferences::ReadWithoutWriting(const std::filesystem::path& file) {
    // A write-ahead log is normally read through a shared index, which a full or locked folder cannot hold.
    // Without locking, and in exclusive mode, the index is kept in memory.
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, "unix-none");
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(opened, sqlite3_close);
    if (code != SQLITE_OK) return;
    // This has to come before the first read, which would otherwise already ask for the shared
    // index.
    sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (ReadAll(opened) == SQLITE_OK) return;

    // There is no log, and none can be made: the main file holds everything.
    std::string uri = "file:";
    // Each byte except the slash is escaped, so that a "?" in a path becomes "%3F" and does not
    // start the URI's parameters. The bytes are unsigned to keep those above 127 from formatting
    // as negative numbers.
    for (const unsigned char c : file.string()) uri += c == '/' ? "/" : fmt::format("%{:02X}", c);
    sqlite3* immutable = nullptr;
    // An immutable file is taken as unchanging: SQLite neither locks it nor looks for a log.
    sqlite3_open_v2((uri + "?immutable=1").c_str(), &immutable, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                    nullptr);
    ReadAll(immutable);
    sqlite3_close(immutable);
}

int Preferences::ReadAll(sqlite3* source) {
    // A second attempt starts afresh, without the rows that a failed one got through.
    values.clear();
    const Statement rows = Prepare(source, "SELECT key, value FROM prefs");
    if (!rows) return sqlite3_errcode(source);

    int code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // The entry is made before its type is known. A blob, a NULL or an integer such as
        // 3000000000, too large for `int`, leaves it at the first alternative: `HasKey` finds it,
        // and the getters answer their fallback.
        Value& value = values[TextAt(rows.get(), 0)];
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER:
                if (const auto n = sqlite3_column_int64(rows.get(), 1); std::in_range<int>(n)) {
                    value = static_cast<int>(n);
                }
                break;
            case SQLITE_FLOAT:
                value = static_cast<float>(sqlite3_column_double(rows.get(), 1));
                break;
            case SQLITE_TEXT:
                value = TextAt(rows.get(), 1);
                break;
        }
    }
    // Running out of rows is the normal end, so callers need to compare with SQLITE_OK only.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

template <class T>
T Preferences::Read(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // Nothing is converted: a key set to the integer 3 reads as the fallback through `GetFloat`.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get().Read(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get().Read(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return Get().Read(key, std::move(fallback));
}

bool Preferences::HasKey(std::string_view key) {
    return Get().values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Get().Store(std::string(key), value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Get().Store(std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Get().Store(std::string(key), std::move(value));
}

void Preferences::DeleteKey(const std::string& key) {
    // The key goes from memory first, so it is gone for this run even if the database refuses.
    // Deleting an unknown key succeeds without touching a row.
    Get().values.erase(key);
    sqlite3* database = Get().database.get();
    if (!database) return;

    if (const Statement erase = Prepare(database, "DELETE FROM prefs WHERE key = ?")) {
        // SQLITE_STATIC means SQLite makes no copy, so `key` must stay unchanged until the
        // statement has run.
        sqlite3_bind_text64(erase.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(erase.get()) == SQLITE_DONE) return;
    }
    Log::Error("the preference \"{}\" could not be deleted: {}", key, sqlite3_errmsg(database));
}

void Preferences::DeleteAll() {
    Get().values.clear();
    sqlite3* database = Get().database.get();
    if (database && sqlite3_exec(database, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error("the preferences could not be deleted: {}", sqlite3_errmsg(database));
    }
}

void Preferences::Store(const std::string& key, Value value) {
    // `stored` refers to the entry in the map, as `value` has been moved from. The text bound
    // below points into that entry.
    const Value& stored = values[key] = std::move(value);
    if (!database) return;

    // The key is the primary key, so an existing row is replaced. The value column has no declared
    // type and keeps each value as the type it was bound with, which `ReadAll` relies on.
    const Statement upsert = Prepare(database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    if (upsert) {
        sqlite3_bind_text64(upsert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (const int* integer = std::get_if<int>(&stored)) {
            sqlite3_bind_int(upsert.get(), 2, *integer);
        } else if (const float* number = std::get_if<float>(&stored)) {
            sqlite3_bind_double(upsert.get(), 2, *number);
        } else if (const auto* text = std::get_if<std::string>(&stored)) {
            sqlite3_bind_text64(upsert.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (sqlite3_step(upsert.get()) == SQLITE_DONE) return;
    }
    Log::Error("the preference \"{}\" could not be saved: {}", key, sqlite3_errmsg(database.get()));
}

}  // namespace engine
