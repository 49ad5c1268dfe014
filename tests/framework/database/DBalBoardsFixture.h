/*
 * Gives database tests a filled board file and the object under test on the same path, so a test
 * can act through dbal and check the stored rows through board.
 */
#pragma once

#include "framework/database/BoardStatus.h"
#include "framework/database/DBalBoards.h"
#include "simulation/BoardDatabaseFile.h"

#include <gtest/gtest.h>

#include <string>

namespace framework::database {

// A seeded board database with a DBalBoards on a connection of its own.
class DBalBoardsFixture : public ::testing::Test {
protected:
    using EntityDescriptor = commands::EntityDescriptor;

    simulation::BoardDatabaseFile board;
    // Must stay declared after board: members are built in declaration order and this one reads
    // board.path().
    DBalBoards dbal{board.path()};

    void SetUp() override { ASSERT_TRUE(dbal.isReady()); }

    std::int64_t count(const std::string& table, const std::string& where = "1") {
        return board.queryInt("SELECT COUNT(*) FROM " + table + " WHERE " + where + ";");
    }

    static EntityDescriptor withAttribute(const char* entity, const std::string& key, const std::string& value) {
        EntityDescriptor descriptor(entity);
        descriptor.addAttribute(key, value);
        return descriptor;
    }
};

}  // namespace framework::database
