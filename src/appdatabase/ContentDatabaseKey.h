#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The page-encryption key of the content database. The program derives it,
// but callers take it from the settings entry kSettingName whose default is
// the derived value, so an installation can be re-keyed without a rebuild.
// The key is never written to a log.
class ContentDatabaseKey {
public:
    static constexpr const char* kSettingName = "contentDatabaseKey";

    // The same text on every run and every machine: the shipped database is keyed with it.
    static juce::String deriveDefault();
};

}  // namespace appdatabase
