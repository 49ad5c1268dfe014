/*
 * Checks that a chain of resource providers answers a name from the first provider with data for
 * it, passes over a null provider, and gives null and size 0 when none has it.
 */
#include "appdatabase/storage/ResourceProviderChain.h"
#include "storage/StorageFakes.h"

#include <gtest/gtest.h>

namespace {

juce::MemoryBlock bytes(const char* text) {
    return juce::MemoryBlock(text, std::strlen(text));
}

TEST(ResourceProviderChainTest, TheFirstCarrierOfANameAnswers) {
    storage::FakeResources database;
    storage::FakeResources pictures;
    database.add("databaseV1_sqlite3", bytes("db"));
    pictures.add("zip_img1_zip", bytes("zip"));
    pictures.add("databaseV1_sqlite3", bytes("shadowed"));
    // An entry without bytes must come out as not found, the same as a missing name.
    pictures.add("empty", juce::MemoryBlock());
    const appdatabase::ResourceProviderChain chain({&database, nullptr, &pictures});

    struct Case {
        const char* name;
        const char* expected;  // null: not found
    };
    const Case cases[] = {
        {"databaseV1_sqlite3", "db"}, {"zip_img1_zip", "zip"}, {"missing", nullptr}, {"empty", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a miss that left the size untouched would show.
        size_t size = 99;
        const auto* data = static_cast<const char*>(chain.findResource(c.name, size));
        if (c.expected == nullptr) {
            EXPECT_EQ(data, nullptr) << c.name;
            EXPECT_EQ(size, 0u) << c.name;
        } else {
            ASSERT_NE(data, nullptr) << c.name;
            EXPECT_EQ(std::string(data, size), c.expected) << c.name;
        }
    }
}

}  // namespace
