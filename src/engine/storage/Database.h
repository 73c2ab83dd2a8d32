#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pantry {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& reason, bool isDamage) : std::runtime_error(reason), isDamage(isDamage) {}
    bool isDamage; ///< The file's contents are at fault, not the disk.
};

/// A table of texts by section and key, in an SQLite file. Every failure throws `DatabaseError`.
class Database {
public:
    struct Row {
        std::string section;
        std::string key;
        std::optional<std::string> value; ///< Writing none deletes the row.
    };

    /// Checks the whole file and reads it, even from a disk that cannot be written.
    static std::vector<Row> read(const std::filesystem::path& file);

    /// Opens a file for writing, and makes it if need be.
    explicit Database(const std::filesystem::path& file);

    /// Writes all of the rows or none.
    void write(const std::vector<Row>& rows);
    /// Replaces `target` with a copy, in one step.
    void copyTo(const std::filesystem::path& target);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Database(const std::string& name, int flags);
    std::vector<Row> readRows();
    Statement prepare(const char* sql);
    /// True while there is a row to read.
    bool step(const Statement& statement);
    void run(const Statement& statement, std::initializer_list<std::string_view> arguments = {});
    [[noreturn]] void fail();

    std::unique_ptr<sqlite3, Closer> connection;
    Statement begin, put, drop, end;
};

} // namespace pantry
