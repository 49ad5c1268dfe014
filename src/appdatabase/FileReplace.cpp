#include "appdatabase/FileReplace.h"

#include <cstdio>

namespace appdatabase {

bool replaceFileAtomically(const juce::File& source, const juce::File& target) {
    if (!source.existsAsFile() || target.isDirectory())
        return false;
    return std::rename(source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}

}  // namespace appdatabase
