#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace framework::database {

// One statement, prepared once and run many times: bind, step, read, reset.
// Values are always bound as parameters; texts and blobs are copied by SQLite.
class PreparedStatement {
public:
    PreparedStatement(sqlite3* connection, const std::string& sql);
    ~PreparedStatement();

    PreparedStatement(PreparedStatement&& other) noexcept;
    PreparedStatement& operator=(PreparedStatement&& other) noexcept;
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    bool isPrepared() const;

    // Parameters are numbered from 1. An int32 is widened, so -1 stays -1.
    void bindInt(int index, std::int32_t value);
    void bindInt64(int index, std::int64_t value);
    void bindText(int index, const std::string& text);
    // Empty bytes bind an empty blob, not NULL.
    void bindBlob(int index, const std::vector<std::uint8_t>& bytes);

    // Binds the values to ?1, ?2, ... in order, each by its type.
    template <typename... Values>
    PreparedStatement& bindAll(const Values&... values) {
        int index = 0;
        (bindValue(++index, values), ...);
        return *this;
    }

    int step();
    int reset();

    // Columns of the current row, numbered from 0. NULL reads as 0 or empty.
    std::int32_t columnInt(int column) const;
    // The text at its stored length (zero bytes included).
    std::string columnText(int column) const;
    std::vector<std::uint8_t> columnBlob(int column) const;

    // Steps once and resets; returns the result of the step.
    int runOnce();
    // Steps while rows come, calling onRow for each, then resets; returns the
    // result of the last step (SQLITE_DONE when every row was read).
    int forEachRow(const std::function<void()>& onRow);
    // Steps once, calls onRow when a row came, resets; returns whether one came.
    bool readOneRow(const std::function<void()>& onRow);

private:
    void bindValue(int index, std::int32_t value) { bindInt(index, value); }
    void bindValue(int index, std::int64_t value) { bindInt64(index, value); }
    void bindValue(int index, const std::string& text) { bindText(index, text); }
    void bindValue(int index, const std::vector<std::uint8_t>& bytes) { bindBlob(index, bytes); }

    sqlite3_stmt* statement = nullptr;
};

}  // namespace framework::database
