/*
 * Checks the stored text form of a key list, in which ~|~ parts the keys: splitting it, adding a
 * key at the end and removing one.
 */
#include "settings/BetaKeyList.h"

#include <gtest/gtest.h>

using settings::BetaKeyList;

namespace {

std::vector<std::string> entries(const juce::String& stored) {
    std::vector<std::string> result;
    for (const auto& entry : BetaKeyList::split(stored))
        result.push_back(entry.toStdString());
    return result;
}

}  // namespace

// A separator at the end opens no further entry, so "A~|~B~|~" and "A~|~B" split alike. A lone
// separator closes one empty key, while an empty text holds none.
TEST(BetaKeyList, SplitsStoredText) {
    const struct {
        const char* stored;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {}},      {"A~|~B~|~", {"A", "B"}}, {"A~|~~|~B", {"A", "", "B"}}, {"A", {"A"}},
        {"~|~", {""}}, {"A~|~B", {"A", "B"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entries(c.stored), c.expected) << c.stored;
}

TEST(BetaKeyList, AppendsWithSeparator) {
    EXPECT_EQ(BetaKeyList::append("A~|~", "C"), "A~|~C~|~");
    EXPECT_EQ(BetaKeyList::append("", ""), "~|~");
}

TEST(BetaKeyList, RemovesFirstExactEntryOnly) {
    // An empty key is removed like another: "A~|~~|~B" becomes "A~|~B~|~", where the last entry
    // also gains the separator it lacked.
    const struct {
        const char* stored;
        const char* key;
        const char* expected;
    } cases[] = {
        {"A~|~B~|~A~|~", "A", "B~|~A~|~"},
        // A key that is the tail of another entry leaves that entry alone.
        {"XAB~|~AB~|~", "AB", "XAB~|~"},
        {"XAB~|~", "AB", "XAB~|~"},
        {"A~|~~|~B", "", "A~|~B~|~"},
        {"A~|~B~|~", "C", "A~|~B~|~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BetaKeyList::remove(c.stored, c.key), c.expected) << c.stored << " - " << c.key;
}
