#pragma once

#include <juce_core/juce_core.h>

namespace settings {

// Moves the settings of an older installation (the data folder's sibling
// "SonoCraftEditor") into the data folder before anything reads a setting.
// Each file moves on its own and only onto a free name, so an existing file
// is never replaced; a file that could not move is tried again at the next
// start. The older folder goes once it is empty.
class DirectoryCorrector {
public:
    static constexpr const char* kOlderFolderName = "SonoCraftEditor";
    static constexpr const char* kOlderPresetsFileName = "SonoCrafts.settings";
    static constexpr const char* kOlderSettingsFileName = "SonoCraftEditor.settings";

    // "SonoCraft.UserSonoCrafts": the older presets, which the content storage imports.
    static juce::String getPresetsFileName();

    explicit DirectoryCorrector(const juce::File& dataFolder);

    // True when nothing is left to move (no older folder, or both files moved).
    bool isComplete() const { return complete; }

private:
    bool complete = true;
};

}  // namespace settings
