/*
 * Creates a plain schema file before a test, opens the request layer on it with the derived
 * default key, and offers helpers that run a statement or read one value. A fatal failure in the
 * set-up keeps the test body from running. The connection is declared last, so it is destroyed
 * first, while the files object and the fake cache still exist.
 */
#pragma once

#include "JucePrinters.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/DBal.h"
#include "contentdb/ContentDbFiles.h"
#include "contentdb/FakeContentLookup.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

// Two update stamps a day apart.
inline const juce::Time kDay1(1600000000000LL);
inline const juce::Time kDay2(1600086400000LL);

// A content database with the schema, its request layer and a fake content cache.
class ContentDbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(files.createSchema({}));
        db = std::make_unique<appdatabase::DBal>(files.path(), appdatabase::ContentDatabaseKey::deriveDefault());
        ASSERT_TRUE(db->isOpened());
    }

    void run(const char* sql) { ASSERT_TRUE(db->exec(sql)) << sql << ": " << sqlite3_errmsg(db->getDatabase()); }

    juce::String queryText(const char* sql) {
        juce::String value;
        sqlite3_stmt* statement = nullptr;
        // A statement that does not compile leaves the pointer null; the step then fails and the
        // answer stays empty, as for no row or a NULL value.
        sqlite3_prepare_v2(db->getDatabase(), sql, -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
            value = juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    }

    int queryInt(const char* sql) { return queryText(sql).getIntValue(); }

    contentdb::ContentDbFiles files;
    contentdb::FakeContentLookup cache;
    std::unique_ptr<appdatabase::DBal> db;
};
