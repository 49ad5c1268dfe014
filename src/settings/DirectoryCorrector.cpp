#include "settings/DirectoryCorrector.h"

#include "settings/AppSettings.h"

namespace settings {

namespace {

// True when the file is (now) in place under the target name, or there was nothing to move.
bool moveIfFree(const juce::File& source, const juce::File& target) {
    if (!source.existsAsFile())
        return true;
    if (target.exists())
        return false;
    return source.moveFileTo(target);
}

}  // namespace

juce::String DirectoryCorrector::getPresetsFileName() {
    return juce::String(AppSettings::kApplicationName) + ".UserSonoCrafts";
}

DirectoryCorrector::DirectoryCorrector(const juce::File& dataFolder) {
    const juce::File older = dataFolder.getSiblingFile(kOlderFolderName);
    if (!older.isDirectory())
        return;
    if (!dataFolder.isDirectory() && !dataFolder.createDirectory().wasOk()) {
        complete = false;
        return;
    }

    const bool presetsMoved =
        moveIfFree(older.getChildFile(kOlderPresetsFileName), dataFolder.getChildFile(getPresetsFileName()));
    const bool settingsMoved = moveIfFree(older.getChildFile(kOlderSettingsFileName),
                                          dataFolder.getChildFile(AppSettings::getSettingsFileName()));
    complete = presetsMoved && settingsMoved;

    // Anything else the older folder holds stays with it.
    if (complete && older.getNumberOfChildFiles(juce::File::findFilesAndDirectories) == 0)
        older.deleteFile();
}

}  // namespace settings
