/*
 * Keeps rows of section, key and value in an SQLite file. A connection opened by path prepares its
 * statements once, and `write` reuses them to apply a batch of rows as one transaction. `read`
 * opens a connection of its own, checks the file and copies out the rows, with a fallback for
 * files that cannot be opened the usual way. Failures reach the caller as a DatabaseError that
 * tells damage from other trouble.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace pantry {

namespace fs = std::filesystem;

namespace {

std::string column(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? text : "";
}

/// A name under which SQLite reads a file without making its helper files beside it.
std::string frozenName(const fs::path& file) {
    // Every byte is escaped, so a `?`, `#` or `%` in the path cannot be taken for part of the URI:
    // a space becomes %20.
    std::string name = "file:";
    for (const char letter : file.string())
        name += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return name + "?immutable=1";
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can hand back a connection even when opening fails. It is owned before the check, so
    // that it gets closed and `fail` can read its message.
    connection.reset(opened);
    if (result != SQLITE_OK)
        fail();
}

Database::Database(const fs::path& file) : Database(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // With a write-ahead log a commit does not wait for the disk, and a kill or a power cut still leaves whole commits.
    run(prepare("PRAGMA synchronous = NORMAL"));
    run(prepare("PRAGMA journal_mode = WAL"));
    run(prepare("CREATE TABLE IF NOT EXISTS saved (section TEXT, key TEXT, value TEXT, PRIMARY KEY (section, key)) "
                "WITHOUT ROWID"));
    // Preparing checks a statement against the tables, so `saved` must exist by now.
    begin = prepare("BEGIN IMMEDIATE");
    put = prepare("INSERT OR REPLACE INTO saved VALUES (?, ?, ?)");
    drop = prepare("DELETE FROM saved WHERE section = ? AND key = ?");
    end = prepare("COMMIT");
}

std::vector<Database::Row> Database::read(const fs::path& file) {
    try {
        // Without the create flag, a missing file is an error and not a new, empty database.
        return Database(file.string(), SQLITE_OPEN_READWRITE).readRows();
    } catch (const DatabaseError& error) {
        // A frozen read passes over the log, so it is only right when the log holds nothing.
        std::error_code noLog;
        const auto logSize = fs::file_size(file.string() + "-wal", noLog);
        if (error.isDamage || (!noLog && logSize > 0))
            throw;
        return Database(frozenName(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).readRows();
    }
}

std::vector<Database::Row> Database::readRows() {
    // Closing the last connection would otherwise fold the log into the file, and reading should
    // leave it as it is.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Statement check = prepare("PRAGMA integrity_check(1)");
    // Marked as damage, so that `read` passes it on and does not try again.
    if (step(check) && column(check.get(), 0) != "ok")
        throw DatabaseError(column(check.get(), 0), true);

    std::vector<Row> rows;
    const Statement all = prepare("SELECT section, key, value FROM saved");
    while (step(all))
        rows.push_back({column(all.get(), 0), column(all.get(), 1), column(all.get(), 2)});
    return rows;
}

void Database::write(const std::vector<Row>& rows) {
    try {
        // Takes the write lock at once, so a busy database fails before any row is touched.
        run(begin);
        for (const Row& row : rows) {
            if (row.value)
                run(put, {row.section, row.key, *row.value});
            else
                run(drop, {row.section, row.key});
        }
        run(end);
    } catch (const DatabaseError&) {
        // The result is ignored: if BEGIN itself failed there is nothing to roll back, and the
        // first error is the one to report.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::copyTo(const fs::path& target) {
    const std::string draft = target.string() + ".new";
    std::error_code error;
    // VACUUM INTO refuses a file that already has content, so the remains of an interrupted copy
    // must go. The target is replaced only once the draft is complete.
    fs::remove(draft, error);
    fs::remove(draft + "-journal", error);
    run(prepare("VACUUM INTO ?"), {draft});
    fs::rename(draft, target, error);
    if (error)
        throw DatabaseError(error.message(), false);
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        fail();
    return Statement(statement);
}

bool Database::step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail();
    return result == SQLITE_ROW;
}

void Database::run(const Statement& statement, std::initializer_list<std::string_view> arguments) {
    // A kept statement still stands where its last run ended, and takes new arguments only after a
    // reset.
    sqlite3_reset(statement.get());
    int index = 0;
    // Parameters count from 1. SQLITE_STATIC means that the text is not copied, so it must live
    // until the loop below ends.
    for (const std::string_view argument : arguments)
        sqlite3_bind_text(statement.get(), ++index, argument.data(), int(argument.size()), SQLITE_STATIC);
    while (step(statement)) {
    }
}

void Database::fail() {
    // Our statements are sound, so a plain error means that the table is not what it should be.
    const int code = sqlite3_errcode(connection.get());
    // The code and message belong to the latest call on the connection, so nothing else may use it
    // between the failure and here.
    throw DatabaseError(sqlite3_errmsg(connection.get()),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

} // namespace pantry
