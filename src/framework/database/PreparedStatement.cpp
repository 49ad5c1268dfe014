/*
 * Wraps one SQLite statement and owns its handle, which is finalized once, by the destructor or
 * when another statement is moved in. Callers bind values, then use one of the run helpers, which
 * step and reset so that the statement can be bound again. A failed preparation leaves a null
 * handle, which isPrepared reports and step answers with SQLITE_MISUSE.
 */
#include "framework/database/PreparedStatement.h"

#include <sqlite3.h>

#include <utility>

namespace framework::database {

PreparedStatement::PreparedStatement(sqlite3* connection, const std::string& sql) {
    if (connection == nullptr)
        return;
    // The length counts the terminating zero, which spares SQLite a copy of the text. The
    // persistent flag tells it that the statement will be kept and reused.
    if (sqlite3_prepare_v3(connection, sql.c_str(), static_cast<int>(sql.size() + 1), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

// Finalizing null does nothing, so moved-from and unprepared objects are destroyed without a
// special case.
PreparedStatement::~PreparedStatement() {
    sqlite3_finalize(statement);
}

PreparedStatement::PreparedStatement(PreparedStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)) {}

PreparedStatement& PreparedStatement::operator=(PreparedStatement&& other) noexcept {
    if (this != &other) {
        // The old handle has to go before it is overwritten, or it would leak.
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

bool PreparedStatement::isPrepared() const {
    return statement != nullptr;
}

void PreparedStatement::bindInt(int index, std::int32_t value) {
    sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value));
}

void PreparedStatement::bindInt64(int index, std::int64_t value) {
    sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value));
}

void PreparedStatement::bindText(int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void PreparedStatement::bindBlob(int index, const std::vector<std::uint8_t>& bytes) {
    // An empty vector may return a null data pointer, which SQLite would bind as NULL.
    if (bytes.empty())
        sqlite3_bind_zeroblob(statement, index, 0);
    else
        sqlite3_bind_blob64(statement, index, bytes.data(), static_cast<sqlite3_uint64>(bytes.size()),
                            SQLITE_TRANSIENT);
}

int PreparedStatement::step() {
    return statement != nullptr ? sqlite3_step(statement) : SQLITE_MISUSE;
}

int PreparedStatement::reset() {
    return statement != nullptr ? sqlite3_reset(statement) : SQLITE_MISUSE;
}

std::int32_t PreparedStatement::columnInt(int column) const {
    return sqlite3_column_int(statement, column);
}

std::string PreparedStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr)
        return {};
    // The length is asked for after the text, so it counts the bytes of the UTF-8 form just
    // fetched.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::vector<std::uint8_t> PreparedStatement::columnBlob(int column) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    if (bytes == nullptr)
        return {};
    return std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(statement, column));
}

int PreparedStatement::runOnce() {
    // The step's result is saved because reset returns a code of its own. Bindings survive the
    // reset.
    const int rc = step();
    reset();
    return rc;
}

int PreparedStatement::forEachRow(const std::function<void()>& onRow) {
    int rc = step();
    while (rc == SQLITE_ROW) {
        // Column values must be read inside onRow, since the next step or the reset ends the
        // current row.
        onRow();
        rc = step();
    }
    reset();
    return rc;
}

bool PreparedStatement::readOneRow(const std::function<void()>& onRow) {
    // False covers both an empty result and a failed step.
    const bool found = step() == SQLITE_ROW;
    if (found)
        onRow();
    reset();
    return found;
}

}  // namespace framework::database
