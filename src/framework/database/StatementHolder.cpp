/*
 * Prepares a fixed list of statements on one connection and runs them by index. Each run helper
 * steps a statement, reads the change count or error code from the connection, and only then
 * resets it. The connection is borrowed: it is not closed here.
 */
#include "framework/database/StatementHolder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>

namespace framework::database {

StatementHolder::StatementHolder(sqlite3* connection_, std::initializer_list<const char*> sqlTexts)
    : connection(connection_) {
    statements.reserve(sqlTexts.size());
    for (const char* sql : sqlTexts)
        statements.emplace_back(connection, sql);
}

bool StatementHolder::isPrepared() const {
    // One failed statement makes the whole holder unprepared; an empty list counts as prepared.
    return std::all_of(statements.begin(), statements.end(), [](const PreparedStatement& s) { return s.isPrepared(); });
}

PreparedStatement& StatementHolder::statement(std::size_t index) {
    assert(index < statements.size());
    return statements[index];
}

std::size_t StatementHolder::statementCount() const {
    return statements.size();
}

sqlite3* StatementHolder::getConnection() const {
    return connection;
}

std::int32_t StatementHolder::changeCount() const {
    return connection != nullptr ? sqlite3_changes(connection) : 0;
}

bool StatementHolder::runCommand(SuccessTest test, std::size_t index) {
    PreparedStatement& s = statement(index);
    const int rc = s.step();
    const std::int32_t changes = changeCount();
    s.reset();
    return passes(test, rc, changes);
}

// Adds to the caller's total instead of replacing it: with changes at 2 and 3 rows deleted, it
// becomes 5.
bool StatementHolder::runCountingChanges(std::int32_t& changes, std::size_t index) {
    PreparedStatement& s = statement(index);
    const bool completed = s.step() == SQLITE_DONE;
    if (completed)
        changes += changeCount();
    s.reset();
    return completed;
}

int StatementHolder::runInsert(std::size_t index) {
    PreparedStatement& s = statement(index);
    int rc = s.step();
    // The step may report just the general constraint code; the extended one tells a primary-key
    // clash from a unique clash.
    if (rc != SQLITE_DONE && connection != nullptr)
        rc = sqlite3_extended_errcode(connection);
    s.reset();
    return rc;
}

// A returned row is no success, as the step must end in SQLITE_DONE. With 2 changed rows, kDone
// and kDoneAtLeastOne pass; with 0, kDone and kDoneAtMostOne do.
bool StatementHolder::passes(SuccessTest test, int stepResult, std::int32_t changeCount) {
    if (stepResult != SQLITE_DONE)
        return false;
    switch (test) {
        case SuccessTest::kDone:
            return true;
        case SuccessTest::kDoneExactlyOne:
            return changeCount == 1;
        case SuccessTest::kDoneAtMostOne:
            return changeCount == 0 || changeCount == 1;
        case SuccessTest::kDoneAtLeastOne:
            return changeCount > 0;
    }
    return false;
}

}  // namespace framework::database
