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
    // The title of the message that refuses the folder the variable names.
    static constexpr const char* kRefusedTitle = "SonoCraft cannot use this data folder";

    // Moves the application-data root to the folder the variable names (made
    // when missing). Fails, naming the folder and why, when that folder or
    // the data folder in it cannot be made or read, or cannot be written
    // while it holds no library to show; the root is then left alone, so
    // nothing runs on another folder, and the folders made on the way are
    // removed again. Ok when the variable is not set.
    juce::Result applyEnvironmentOverride();

    // Removes the folders applyEnvironmentOverride made, deepest first, where
    // they are still empty: a start that does not run leaves none behind.
    void removeFoldersMade();

    // Whether the variable names the folder: a trial run, not the real profile.
    static bool isGivenByEnvironment();

private:
    // In the order made.
    juce::Array<juce::File> made;
};

}  // namespace settings
