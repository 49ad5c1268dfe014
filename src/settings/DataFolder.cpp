#include "settings/DataFolder.h"

#include "appdatabase/storage/ContentFiles.h"

namespace settings {

bool DataFolder::applyEnvironmentOverride() {
    const juce::String path = juce::SystemStats::getEnvironmentVariable(kEnvironmentVariable, {});
    if (path.isEmpty() || !juce::File::isAbsolutePath(path))
        return false;
    const juce::File root(path);
    if (!root.isDirectory() && !root.createDirectory().wasOk())
        return false;
    appdatabase::setApplicationDataRoot(root);
    return true;
}

}  // namespace settings
