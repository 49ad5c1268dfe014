#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace simulation {

// A board database in a fresh temporary file, created with the schema and, when
// asked, the contents of a new pedalboard. The file goes with the object.
// connection() is a connection of its own (foreign keys on) for checking and
// arranging rows behind the back of the object under test.
class TemporaryBoardDatabase {
public:
    enum class Contents { kSchemaOnly, kSeeded };

    explicit TemporaryBoardDatabase(Contents contents = Contents::kSeeded);
    ~TemporaryBoardDatabase();

    TemporaryBoardDatabase(const TemporaryBoardDatabase&) = delete;
    TemporaryBoardDatabase& operator=(const TemporaryBoardDatabase&) = delete;

    bool isReady() const;
    const std::string& path() const;
    sqlite3* connection() const;

    // A new connection to the same file (foreign keys on); the caller closes it.
    sqlite3* openConnection() const;

    // Runs statements on connection(); false on any failure.
    bool exec(const std::string& sql) const;
    // Column 0 of the first row; fallback when no row comes or the query fails.
    std::int64_t queryInt(const std::string& sql, std::int64_t fallback = -999) const;
    std::string queryText(const std::string& sql, const std::string& fallback = "<none>") const;

private:
    std::string filePath;
    sqlite3* handle = nullptr;
    bool ready = false;
};

}  // namespace simulation
