#pragma once

#include "framework/database/DBal.h"
#include "simulation/BoardDatabaseFile.h"

#include <gtest/gtest.h>

#include <string>

namespace framework::database {

// A seeded board database with a DBal on a connection of its own. The seed
// has boards 1 to 3 (id == number), slots 0 to 5 and auxiliary slots 6 and 7.
class DBalFixture : public ::testing::Test {
protected:
    simulation::BoardDatabaseFile board;
    DBal dbal{board.path()};

    void SetUp() override { ASSERT_TRUE(dbal.isReady()); }

    std::int64_t count(const std::string& table, const std::string& where = "1") {
        return board.queryInt("SELECT COUNT(*) FROM " + table + " WHERE " + where + ";");
    }

    // Every row of a table in a fixed order, as one text, to tell whether an
    // operation changed anything.
    std::string snapshot(const std::string& table, const std::string& where = "1") {
        const std::string rows = board.queryText("SELECT group_concat(r, '|') FROM (SELECT quote(" + columnsOf(table) +
                                                     ") AS r FROM " + table + " WHERE " + where + " ORDER BY 1);",
                                                 "");
        EXPECT_FALSE(rows.empty()) << table << " has no rows to compare";
        return rows;
    }

    std::string boardNumbers() {
        return board.queryText(
            "SELECT group_concat(pk_boardId || ':' || boardNumber, ' ') FROM (SELECT * FROM board ORDER BY "
            "pk_boardId);");
    }

    std::int64_t currentBoard() { return board.queryInt("SELECT fk_boardId FROM systemState;"); }

private:
    std::string columnsOf(const std::string& table) {
        return board.queryText("SELECT group_concat(name, ' || '','' || ') FROM pragma_table_info('" + table + "');");
    }
};

}  // namespace framework::database
