#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace storage {

// A small content database as the shipped one would be: artists "a1" and
// "local", products 3762 (pedal 115) and 1098 (pedal 104), effects 2447 and
// 2448, and two content presets "f1" and "f2" of artist "a1".
class TestContentDatabase {
public:
    static constexpr int kProductA = 3762;
    static constexpr int kPedalA = 115;
    static constexpr int kEffectA = 2447;
    static constexpr int kProductB = 1098;
    static constexpr int kPedalB = 104;
    static constexpr int kEffectB = 2448;

    // Writes the file (keyed with key; plain for the empty key); false on any failure.
    static bool write(const juce::File& file, const juce::String& key);
    // The bytes of such a file.
    static juce::MemoryBlock bytes(const juce::String& key);

    // An older database of the first format with the table userSonocrafts and
    // the given rows: id, userId, modelId, name (description, data, times fixed).
    struct OlderPreset {
        juce::String id;
        juce::String userId;
        int modelId;
        juce::String name;
    };
    static bool writeOlder(const juce::File& file, const std::vector<OlderPreset>& presets);

    // Runs every statement of sql on the file; false when one fails.
    static bool exec(const juce::File& file, const juce::String& key, const char* sql);
    // Runs one statement on the file (checks); the first column of the first row.
    static juce::String query(const juce::File& file, const juce::String& key, const char* sql);

    // Bytes of no meaning written over the first page of the named table
    // (past its head, which a damaged page may keep), as a failing disk
    // leaves it; false when the table has no page of its own.
    static bool damageTable(const juce::File& file, const juce::String& key, const juce::String& table);
    // The same over a page of the file (pages count from 1).
    static bool damagePage(const juce::File& file, juce::int64 page, juce::int64 pageSize);
};

}  // namespace storage
