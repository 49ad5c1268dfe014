#pragma once

#include "appdatabase/SonocraftFilter.h"
#include "appdatabase/StoreOutcome.h"

#include <juce_core/juce_core.h>
#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace appdatabase::request {

// One prepared statement of the content database. Requests derive from it,
// prepare their fixed text at first use and bind parameters by number ("?1", ...).
// Opening the library so prepares only the requests its first screen runs,
// and of a request with several texts only the one it runs.
class QueryBase {
public:
    QueryBase(sqlite3* database, std::string sql);
    // A request with one text per shape of its arguments, so that SQLite can
    // plan each shape on its own (an index for a selected id, none for "all").
    // The texts share their parameter numbers; each is prepared at its first
    // use, and the first is in use until useVariant picks another.
    QueryBase(sqlite3* database, std::vector<std::string> sqlVariants);
    virtual ~QueryBase();

    QueryBase(const QueryBase&) = delete;
    QueryBase& operator=(const QueryBase&) = delete;

    // Prepares every text not prepared yet on the current connection; true
    // when all of them prepared (a check of the schema).
    bool ensurePrepared();
    // The statement texts, one per argument shape (see the second constructor).
    const std::vector<std::string>& getSqlVariants() const { return sqlVariants; }

    // What the last step answered (SQLITE_ROW, SQLITE_DONE or the failure),
    // or why the statement did not prepare.
    int getLastResult() const { return lastResult; }

    // Used when the connection is replaced: the statement is finalised before
    // the old connection closes and prepared on the new one at its next use.
    virtual void finalize();
    virtual void prepare(sqlite3* newDatabase);

protected:
    // The statement as variant 0, and for each narrowing condition a variant
    // (1, 2, ...) whose WHERE clause also holds that condition (added before
    // GROUP BY or ORDER BY). A condition restates, in a form SQLite can serve
    // from an index, a restriction that the statement makes through an
    // "x=?n OR ?m=true" switch for one shape of the arguments; the request
    // uses that variant only for that shape, so it reads the same rows.
    static std::vector<std::string> narrowedVariants(const std::string& sql,
                                                     std::initializer_list<const char*> narrowingConditions);

    // The text (by its index in the constructor's list) that the next binds
    // and steps use, prepared now when it was not yet.
    void useVariant(size_t index);
    // Whether the text in use is prepared, preparing it at its first use.
    // Every bind and step asks it first, so no request touches a statement
    // that did not prepare; one that failed is not tried again on this connection.
    bool isUsable();

    bool bindBool(bool value, int parameter);
    bool bindInt(int value, int parameter);
    bool bindString(const juce::String& text, int parameter);
    bool bindBlob(const juce::MemoryBlock& block, int parameter);

    // The columns of the text in use (once it is usable).
    int getColumnCount() const;
    int getInt(int column) const;
    juce::String getString(int column) const;
    // The same, answering `previous` itself when the column holds its very
    // bytes: a value repeated row after row shares one text.
    juce::String getString(int column, const juce::String& previous) const;
    // The column's zero-terminated UTF-8 text, valid until the next step or
    // reset; "" for NULL.
    const char* getText(int column) const;
    juce::MemoryBlock getBlob(int column) const;

    // Binds the browse filter the way every selection query does:
    // ?7 segment, ?8 segment not consulted, ?9 favourites only, ?10 featured only.
    void bindFilter(const SonocraftFilter& filter);

    // Steps once and resets; true when the step answered DONE.
    bool runOnce();
    // The same for a write the user asked for: a lock another connection
    // holds for a moment is waited out, a longer one answers "in use".
    StoreOutcome runWrite();
    // Steps every row, calling onRow while the step answers ROW, then resets;
    // true when the last step answered DONE. False at once when not prepared.
    template <typename OnRow>
    bool forEachRow(OnRow&& onRow);

    // SQLITE_MISUSE without a step when the text in use did not prepare.
    int stepStatement();
    // The first step of a read: a lock another connection holds for a moment
    // is waited out as a write waits; the statement's last result when it
    // did not prepare.
    int firstStep();
    // A read of rows that ended on this result: one another connection's
    // lock cut short is counted for the connection's owner.
    void noteEndOfRows(int result) const;
    void resetStatement();

    sqlite3* database;

private:
    // Prepares text i unless it is prepared or failed on this connection; true when prepared.
    bool prepareText(size_t i);

    std::vector<std::string> sqlVariants;
    // Each null until prepared; failures[i] the result of text i's failed
    // prepare on this connection, SQLITE_OK while it has none.
    std::vector<sqlite3_stmt*> statements;
    std::vector<int> failures;
    size_t current = 0;
    // The text in use once prepared; null otherwise.
    sqlite3_stmt* statement = nullptr;
    // A connection opened under another's lock cannot read the schema: its
    // statements do not prepare, and say why.
    int lastResult = SQLITE_OK;
};

template <typename OnRow>
bool QueryBase::forEachRow(OnRow&& onRow) {
    int result = firstStep();
    while (result == SQLITE_ROW) {
        onRow();
        result = stepStatement();
    }
    resetStatement();
    noteEndOfRows(result);
    return result == SQLITE_DONE;
}

}  // namespace appdatabase::request
