#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace appdatabase {

// The older application's file of user presets: a properties file in the
// storage folder whose first entry is "version" and whose later entries each
// hold one preset (key: prefix "_" product "_" id; value: name "~|~" Base64 data).
class LegacyUserSonocraftsFile {
public:
    static constexpr const char* kApplicationName = "SonoCraft";
    static constexpr const char* kFileSuffix = "UserSonoCrafts";
    static constexpr const char* kFolderName = "SonoCraft";
    static constexpr const char* kAppleLibrarySubFolder = "Application Support";
    static constexpr int kSaveDelayMilliseconds = 3000;
    static constexpr const char* kVersionKey = "version";

    // "SonoCraft.UserSonoCrafts" in the folder.
    static juce::File getFileIn(const juce::File& storageFolder);

    // Reads the file (any properties format; a missing file reads as empty)
    // and, when it could be read, sets "version" to "1" if missing or 0. Pending changes are
    // written when the object is destroyed.
    explicit LegacyUserSonocraftsFile(const juce::File& file);

    // False when an existing file could not be read.
    bool isReadable() const { return properties.isValidFile(); }

    int getVersion() const;
    void setValue(const juce::String& key, const juce::String& value);
    // Nothing for the empty key.
    void removeValue(const juce::String& key);
    // A copy of every key and value, in the file's order.
    juce::StringPairArray getAllValues();

private:
    static juce::PropertiesFile::Options makeOptions();

    juce::PropertiesFile properties;
};

}  // namespace appdatabase
