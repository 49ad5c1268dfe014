#pragma once

#include <juce_core/juce_core.h>

namespace settings {

// Where the application keeps its data. The environment variable
// kEnvironmentVariable, when set, names the folder that takes the place of
// the user's application-data folder (the data folder "SonoCraft" and the
// older "SonoCraftEditor" are made inside it), so a test or a portable set-up
// never touches the real profile.
class DataFolder {
public:
    static constexpr const char* kEnvironmentVariable = "SONOCRAFT_DATA_DIR";

    // Moves the application-data root to the folder the variable names (made
    // when missing); true when the variable was set and the folder is usable.
    static bool applyEnvironmentOverride();
};

}  // namespace settings
