#pragma once

#include "appdatabase/storage/LegacyEntry.h"

#include <juce_core/juce_core.h>

#include <unordered_map>

namespace appdatabase {

// The older application's file of user presets: a JUCE properties file (XML,
// binary or compressed binary) in the storage folder, holding a "version"
// entry and one entry per preset (key: prefix "_" product "_" id; value: name
// "~|~" Base64 data). Read here with bounds of our own, as its bytes come from
// outside: a file over a bound is not read at all, and entries past the entry
// bound are counted but not kept.
class LegacyUserSonocraftsFile {
public:
    static constexpr const char* kApplicationName = "SonoCraft";
    static constexpr const char* kFileSuffix = "UserSonoCrafts";
    static constexpr const char* kVersionKey = "version";

    static constexpr juce::int64 kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr juce::int64 kMaxExpandedBytes = 64 * 1024 * 1024;
    // Presets; the version entry is not counted.
    static constexpr int kMaxEntries = 50000;

    // "SonoCraft.UserSonoCrafts" in the folder.
    static juce::File getFileIn(const juce::File& storageFolder);

    // Reads the file (a missing file reads as empty) and, when it could be
    // read, sets "version" to "1" if missing or 0. Pending changes are written
    // when the object is destroyed.
    explicit LegacyUserSonocraftsFile(const juce::File& file);
    ~LegacyUserSonocraftsFile();

    // False when an existing file could not be read; getError says why.
    bool isReadable() const { return readable; }
    const juce::String& getError() const { return error; }
    // Entries the file holds past kMaxEntries (not read).
    int getEntriesOverLimit() const { return entriesOverLimit; }

    int getVersion() const;
    void setValue(const juce::String& key, const juce::String& value);
    // Nothing for the empty key.
    void removeValue(const juce::String& key);
    // Every key and value, in the file's order.
    const LegacyEntryList& getAllValues() const { return entries; }
    // Replaces every entry at once.
    void setAllValues(LegacyEntryList newEntries);

    // Leaves the file as it is on disk when the object goes (it is about to be deleted).
    void discardChanges() { needsWriting = false; }

    // Writes the entries as compressed binary; the new file takes the old
    // one's place in one step. Nothing for an unreadable file.
    bool save();

private:
    bool read();
    bool readBinary(const char* data, size_t size);
    bool readXml(const juce::MemoryBlock& bytes);
    void add(const juce::String& key, const juce::String& value);
    int indexOf(const juce::String& key) const;

    juce::File file;
    LegacyEntryList entries;
    std::unordered_map<juce::String, size_t> readIndex;  // while reading only
    bool readable = false;
    bool needsWriting = false;
    int entriesOverLimit = 0;
    int presetsRead = 0;  // while reading only
    juce::String error;
};

}  // namespace appdatabase
