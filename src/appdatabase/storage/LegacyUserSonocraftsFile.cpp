#include "appdatabase/storage/LegacyUserSonocraftsFile.h"

namespace appdatabase {

juce::File LegacyUserSonocraftsFile::getFileIn(const juce::File& storageFolder) {
    return storageFolder.getChildFile(juce::String(kApplicationName) + "." + kFileSuffix);
}

juce::PropertiesFile::Options LegacyUserSonocraftsFile::makeOptions() {
    juce::PropertiesFile::Options options;
    options.applicationName = kApplicationName;
    options.filenameSuffix = kFileSuffix;
    options.folderName = kFolderName;
    options.osxLibrarySubFolder = kAppleLibrarySubFolder;
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = kSaveDelayMilliseconds;
    options.storageFormat = juce::PropertiesFile::storeAsCompressedBinary;
    return options;
}

LegacyUserSonocraftsFile::LegacyUserSonocraftsFile(const juce::File& file) : properties(file, makeOptions()) {
    // An unreadable file is left exactly as it is: writing the version would
    // save over the presets it may still hold.
    if (isReadable() && getVersion() == 0)
        setValue(kVersionKey, "1");
}

int LegacyUserSonocraftsFile::getVersion() const {
    return properties.getIntValue(kVersionKey);
}

void LegacyUserSonocraftsFile::setValue(const juce::String& key, const juce::String& value) {
    properties.setValue(key, value);
}

void LegacyUserSonocraftsFile::removeValue(const juce::String& key) {
    if (key.isNotEmpty())
        properties.removeValue(key);
}

juce::StringPairArray LegacyUserSonocraftsFile::getAllValues() {
    return properties.getAllProperties();
}

}  // namespace appdatabase
