/*
 * Builds the preset file through JUCE's PropertiesFile at the path the application's own legacy
 * reader names, and reports whether saving worked.
 */
#include "storage/OlderPresetsFile.h"

#include "appdatabase/storage/LegacyUserSonocraftsFile.h"

#include <juce_data_structures/juce_data_structures.h>

namespace storage {

bool writeOlderPresets(const juce::File& dataFolder, const std::map<juce::String, juce::String>& entries) {
    juce::PropertiesFile::Options options;
    // A negative delay turns off saving by timer, so the values are written together by `save`.
    options.millisecondsBeforeSaving = -1;
    juce::PropertiesFile file(appdatabase::LegacyUserSonocraftsFile::getFileIn(dataFolder), options);
    file.setValue("version", "1");
    for (const auto& [key, value] : entries)
        file.setValue(key, value);
    return file.save();
}

}  // namespace storage
