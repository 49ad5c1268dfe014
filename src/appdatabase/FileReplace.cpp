#include "appdatabase/FileReplace.h"

#include <cstdio>

namespace appdatabase {

bool replaceFileAtomically(const juce::File& source, const juce::File& target) {
    if (!source.existsAsFile() || target.isDirectory())
        return false;
    return std::rename(source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}

bool setFileAside(const juce::File& file, const juce::String& suffix, juce::File& aside) {
    aside = file.getSiblingFile(file.getFileName() + suffix);
    if (aside.exists())
        aside = aside.getNonexistentSibling(false);
    return replaceFileAtomically(file, aside);
}

}  // namespace appdatabase
