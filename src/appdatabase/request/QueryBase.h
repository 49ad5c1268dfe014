#pragma once

#include "appdatabase/SonocraftFilter.h"

#include <juce_core/juce_core.h>
#include <sqlite3.h>

#include <string>

namespace appdatabase::request {

// One prepared statement of the content database. Requests derive from it,
// prepare their fixed text once and bind parameters by number ("?1", ...).
class QueryBase {
public:
    QueryBase(sqlite3* database, std::string sql);
    virtual ~QueryBase();

    QueryBase(const QueryBase&) = delete;
    QueryBase& operator=(const QueryBase&) = delete;

    bool isPrepared() const { return prepared; }

    // Used when the connection is replaced: the statement is finalised before
    // the old connection closes and prepared again on the new one.
    virtual void finalize();
    virtual void prepare(sqlite3* newDatabase);

    // SQLite's error text of a failed prepare (empty after success).
    const juce::String& getPrepareError() const { return prepareError; }

protected:
    bool bindBool(bool value, int parameter);
    bool bindInt(int value, int parameter);
    bool bindString(const juce::String& text, int parameter);
    bool bindBlob(const juce::MemoryBlock& block, int parameter);

    int getInt(int column) const;
    juce::String getString(int column) const;
    juce::MemoryBlock getBlob(int column) const;

    // Binds the browse filter the way every selection query does:
    // ?7 segment, ?8 segment not consulted, ?9 favourites only, ?10 featured only.
    void bindFilter(const SonocraftFilter& filter);

    // Steps once and resets; true when the step answered DONE.
    bool runOnce();
    // Steps every row, calling onRow while the step answers ROW, then resets;
    // true when the last step answered DONE. False at once when not prepared.
    template <typename OnRow>
    bool forEachRow(OnRow&& onRow);

    int stepStatement();
    void resetStatement();

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    bool prepared = false;

private:
    std::string sql;
    juce::String prepareError;
};

template <typename OnRow>
bool QueryBase::forEachRow(OnRow&& onRow) {
    if (!prepared)
        return false;
    int result = stepStatement();
    while (result == SQLITE_ROW) {
        onRow();
        result = stepStatement();
    }
    resetStatement();
    return result == SQLITE_DONE;
}

}  // namespace appdatabase::request
