#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace simulation {

// A pedalboard's board database in a file, created with the schema and, when
// asked, the contents of a new pedalboard. Without a path the file is a fresh
// temporary one that goes with the object; with one, the file is kept, and
// made and filled only when it does not hold a board database yet, as a real
// pedalboard keeps what it stores from one power-up to the next.
// connection() is a connection of its own (foreign keys on) for checking and
// arranging rows behind the back of the object under test.
class BoardDatabaseFile {
public:
    enum class Contents { kSchemaOnly, kSeeded };

    explicit BoardDatabaseFile(Contents contents = Contents::kSeeded, const std::string& keptPath = {});
    ~BoardDatabaseFile();

    BoardDatabaseFile(const BoardDatabaseFile&) = delete;
    BoardDatabaseFile& operator=(const BoardDatabaseFile&) = delete;

    // True when this object made the file's contents (a temporary file, or a
    // kept one that did not hold a board database).
    bool isNew() const { return made; }
    bool isReady() const;
    const std::string& path() const;
    sqlite3* connection() const;

    // A new connection to the same file (foreign keys on); the caller closes it.
    sqlite3* openConnection() const;
    // How long a connection to the file waits for another that reads or
    // writes it (a test looking into a running pedal's database) before it
    // gives up.
    static constexpr int kBusyTimeoutMs = 5000;
    static void waitWhileBusy(sqlite3* connection);
    // A pedal's memory is finite: a write that would grow its board database
    // past this size fails on a connection so limited, as on a full pedal.
    static constexpr std::int64_t kMemoryBytes = 4 * 1024 * 1024;
    static void limitToMemory(sqlite3* connection);

    // Runs statements on connection(); false on any failure.
    bool exec(const std::string& sql) const;
    // Column 0 of the first row; fallback when no row comes or the query fails.
    std::int64_t queryInt(const std::string& sql, std::int64_t fallback = -999) const;
    std::string queryText(const std::string& sql, const std::string& fallback = "<none>") const;

    // Makes an effect type known by id and name, with the empty preset as
    // its default; true also when it is known already. False when it cannot
    // be stored.
    bool addEffectType(std::int32_t effectTypeId, const std::string& name) const;

    // The board layout of a product: at least boardCount boards, each with
    // slots 0 to slotsPerBoard - 1 (new ones empty, those beyond removed).
    // False when the database refuses it; nothing changes then.
    bool shapeBoards(int boardCount, int slotsPerBoard) const;

private:
    std::string filePath;
    bool kept = false;
    sqlite3* handle = nullptr;
    bool made = false;
    bool ready = false;
};

}  // namespace simulation
