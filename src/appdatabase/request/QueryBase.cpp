/*
 * Keeps the prepared statements of one request and wraps SQLite's bind, step and column calls. A
 * request picks a variant if it has several, binds its parameters, then runs through runOnce,
 * runWrite or forEachRow, which reset the statement at the end. The binds and steps go through
 * isUsable, which prepares the current text on demand and points statement at it. That pointer is
 * shared by all these methods, so changing the variant or the connection also changes where later
 * binds go. Results of steps and prepares are kept in lastResult.
 */
#include "appdatabase/request/QueryBase.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/LibraryWriteWait.h"
#include "framework/text/Utf8Text.h"

#include <cstring>
#include <utility>

namespace appdatabase::request {

QueryBase::QueryBase(sqlite3* database_, std::string sql)
    : QueryBase(database_, std::vector<std::string>{std::move(sql)}) {}

// The three lists run in parallel: index i is the same text in sqlVariants, statements and
// failures.
QueryBase::QueryBase(sqlite3* database_, std::vector<std::string> sqlVariants_)
    : database(database_),
      sqlVariants(std::move(sqlVariants_)),
      statements(sqlVariants.size(), nullptr),
      failures(sqlVariants.size(), SQLITE_OK) {}

QueryBase::~QueryBase() {
    finalize();
}

// The variant index is kept, so the same text is prepared again at its next use. Bound values are
// lost with the statements. Finalising a null statement does nothing.
void QueryBase::finalize() {
    for (auto& each : statements) {
        sqlite3_finalize(each);
        each = nullptr;
    }
    statement = nullptr;
}

// Nothing is prepared here. Clearing the failures gives texts that failed on the former connection
// another try on the new one.
void QueryBase::prepare(sqlite3* newDatabase) {
    finalize();
    database = newDatabase;
    failures.assign(failures.size(), SQLITE_OK);
}

bool QueryBase::prepareText(size_t i) {
    if (statements[i] != nullptr)
        return true;
    // The remembered failure is put back into lastResult, since another text may have changed it
    // in the meantime.
    if (database == nullptr || failures[i] != SQLITE_OK) {
        lastResult = database == nullptr ? SQLITE_MISUSE : failures[i];
        return false;
    }
    const std::string& sql = sqlVariants[i];
    lastResult = sqlite3_prepare_v2(database, sql.c_str(), static_cast<int>(sql.size()), &statements[i], nullptr);
    if (lastResult != SQLITE_OK) {
        sqlite3_finalize(statements[i]);
        statements[i] = nullptr;
        failures[i] = lastResult;
    }
    return statements[i] != nullptr;
}

// prepareText stands left of the && so that the texts after a failed one are tried too.
bool QueryBase::ensurePrepared() {
    bool all = true;
    for (size_t i = 0; i < statements.size(); ++i)
        all = prepareText(i) && all;
    return all;
}

bool QueryBase::isUsable() {
    if (statement == nullptr && current < statements.size() && prepareText(current))
        statement = statements[current];
    return statement != nullptr;
}

// For example, "... WHERE a=?1 ORDER BY b" with the condition "c=1" gives "... WHERE a=?1 AND c=1
// ORDER BY b". AND binds tighter than OR, so alternatives in the WHERE clause must stand in
// parentheses for the condition to apply to all of them.
std::vector<std::string> QueryBase::narrowedVariants(const std::string& sql,
                                                     std::initializer_list<const char*> narrowingConditions) {
    // The conditions join the WHERE clause: in front of the first GROUP BY or
    // ORDER BY after it, or at the end.
    const size_t where = sql.rfind(" WHERE ");
    size_t insertAt = std::string::npos;
    if (where != std::string::npos) {
        insertAt = sql.find(" GROUP BY ", where);
        if (insertAt == std::string::npos)
            insertAt = sql.find(" ORDER BY ", where);
    }
    if (insertAt == std::string::npos)
        insertAt = sql.size();

    std::vector<std::string> variants{sql};
    for (const char* condition : narrowingConditions)
        variants.push_back(sql.substr(0, insertAt) + " AND " + condition + sql.substr(insertAt));
    return variants;
}

// Call this before binding: values bound earlier stay with the statement that was in use then.
void QueryBase::useVariant(size_t index) {
    jassert(index < statements.size());
    current = index;
    statement = nullptr;
    isUsable();
}

bool QueryBase::bindBool(bool value, int parameter) {
    return bindInt(value ? 1 : 0, parameter);
}

bool QueryBase::bindInt(int value, int parameter) {
    if (!isUsable())
        return false;
    return sqlite3_bind_int(statement, parameter, value) == SQLITE_OK;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's string need not
// outlive it.
bool QueryBase::bindString(const juce::String& text, int parameter) {
    if (!isUsable())
        return false;
    return sqlite3_bind_text(statement, parameter, text.toRawUTF8(),
                             static_cast<int>(framework::text::Utf8Text::byteCount(text)),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

bool QueryBase::bindBlob(const juce::MemoryBlock& block, int parameter) {
    if (!isUsable())
        return false;
    // An empty block is bound as an empty blob, not as NULL.
    if (block.isEmpty())
        return sqlite3_bind_zeroblob(statement, parameter, 0) == SQLITE_OK;
    return sqlite3_bind_blob(statement, parameter, block.getData(), static_cast<int>(block.getSize()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

int QueryBase::getColumnCount() const {
    return sqlite3_column_count(statement);
}

int QueryBase::getInt(int column) const {
    return sqlite3_column_int(statement, column);
}

juce::String QueryBase::getString(int column) const {
    // Text first, size second: fetching the text may convert the value, and the byte count then
    // fits the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr)
        return {};
    // A damaged or foreign file can hold any bytes in a text column.
    return framework::text::Utf8Text::repair(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

juce::String QueryBase::getString(int column, const juce::String& previous) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr)
        return {};
    const auto size = static_cast<size_t>(sqlite3_column_bytes(statement, column));
    // Comparing the sizes first keeps memcmp within both texts.
    if (framework::text::Utf8Text::byteCount(previous) == size && std::memcmp(previous.toRawUTF8(), text, size) == 0)
        return previous;
    return framework::text::Utf8Text::repair(text, size);
}

const char* QueryBase::getText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? "" : text;
}

juce::MemoryBlock QueryBase::getBlob(int column) const {
    const void* bytes = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    // SQLite answers null for a blob of length zero as well, so NULL and an empty blob both become
    // an empty block.
    if (bytes == nullptr || size <= 0)
        return {};
    return juce::MemoryBlock(bytes, static_cast<size_t>(size));
}

// These four numbers are fixed for the requests that call this, whatever their other parameters
// are. templatesOnly is not bound; SonocraftQueryBase::passesFilter applies it to the rows read.
void QueryBase::bindFilter(const SonocraftFilter& filter) {
    bindString(filter.segment, 7);
    bindBool(filter.ignoresSegment(), 8);
    bindBool(filter.favoritesOnly, 9);
    bindBool(filter.featuredOnly, 10);
}

// A statement that yields a row answers false, so this suits writes and not SELECTs. A lock is not
// waited out here.
bool QueryBase::runOnce() {
    if (!isUsable())
        return false;
    const int result = stepStatement();
    resetStatement();
    return result == SQLITE_DONE;
}

StoreOutcome QueryBase::runWrite() {
    return StoreOutcome::fromResult(LibraryWriteWait::waitOutLocks([this] {
        // When the text did not prepare, lastResult holds the reason and becomes the outcome.
        // Resetting after each step lets waitOutLocks call this again, with the bound values still
        // in place.
        const int result = isUsable() ? stepStatement() : lastResult;
        resetStatement();
        return result;
    }));
}

void QueryBase::noteEndOfRows(int result) const {
    if (LibraryWriteWait::isLockResult(result))
        DBalSqlite3::noteReadRefusedByLock(database);
}

int QueryBase::firstStep() {
    // Not prepared again here: what was bound went with the statement.
    if (!isUsable())
        return lastResult;
    return LibraryWriteWait::waitOutLocks([this] {
        const int result = stepStatement();
        // Only a lock resets here. After a row the statement must stay where it is so that its
        // columns can be read, and the caller resets it.
        if (LibraryWriteWait::isLockResult(result))
            resetStatement();
        return result;
    });
}

int QueryBase::stepStatement() {
    if (!isUsable())
        return SQLITE_MISUSE;
    lastResult = sqlite3_step(statement);
    DBalSqlite3::noteResult(database, lastResult);
    return lastResult;
}

// Bound values survive a reset, so a parameter not bound again keeps its value from the previous
// run. The result of sqlite3_reset only repeats the failure of the last step.
void QueryBase::resetStatement() {
    if (statement != nullptr)
        sqlite3_reset(statement);
}

}  // namespace appdatabase::request
