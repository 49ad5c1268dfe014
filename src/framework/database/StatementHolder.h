#pragma once

#include "framework/database/PreparedStatement.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

struct sqlite3;

namespace framework::database {

// The prepared statements of one operation of an access object, with the
// connection they run on. Prepared when the access object is built, finalized
// when it goes.
class StatementHolder {
public:
    // How a data-changing statement counts as successful.
    enum class SuccessTest {
        kDone,            // the step completed
        kDoneExactlyOne,  // completed and changed exactly one row
        kDoneAtMostOne,   // completed and changed no row or one
        kDoneAtLeastOne,  // completed and changed some row
    };

    StatementHolder(sqlite3* connection, std::initializer_list<const char*> sqlTexts);

    bool isPrepared() const;
    // The statements in the order they were given; index must be below that count.
    PreparedStatement& statement(std::size_t index = 0);
    std::size_t statementCount() const;

    sqlite3* getConnection() const;
    std::int32_t changeCount() const;

    // Steps statement(index) once, resets it and judges the outcome.
    bool runCommand(SuccessTest test, std::size_t index = 0);

    // Steps statement(index) once and resets it; when the step completed, adds
    // the rows it changed to changes. Returns whether it completed.
    bool runCountingChanges(std::int32_t& changes, std::size_t index = 0);
    // Steps an INSERT once and resets it: SQLITE_DONE, SQLITE_CONSTRAINT_PRIMARYKEY
    // or SQLITE_CONSTRAINT_UNIQUE when the key exists, else another SQLite code.
    int runInsert(std::size_t index = 0);

    // Binds the values to ?1, ?2, ... of the first statement, then runCommand.
    template <typename... Values>
    bool run(SuccessTest test, const Values&... values) {
        return runAt(0, test, values...);
    }
    // The same for statement(index).
    template <typename... Values>
    bool runAt(std::size_t index, SuccessTest test, const Values&... values) {
        statement(index).bindAll(values...);
        return runCommand(test, index);
    }
    // The first statement with the values bound to ?1, ?2, ..., ready to step.
    template <typename... Values>
    PreparedStatement& bound(const Values&... values) {
        return statement(0).bindAll(values...);
    }
    // The same for statement(index).
    template <typename... Values>
    PreparedStatement& boundAt(std::size_t index, const Values&... values) {
        return statement(index).bindAll(values...);
    }

    static bool passes(SuccessTest test, int stepResult, std::int32_t changeCount);

private:
    sqlite3* connection;
    std::vector<PreparedStatement> statements;
};

}  // namespace framework::database
