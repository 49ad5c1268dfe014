#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// Moves source over target in one step (POSIX rename on the same file
// system): at every moment the target path holds either the old file or the
// new one. juce::File::moveFileTo deletes the target first, so a process that
// dies between the two steps loses both names' content at that path.
bool replaceFileAtomically(const juce::File& source, const juce::File& target);

// Renames the file to its name followed by suffix (numbered when that name is
// taken), where nothing reads it again; aside tells where it went.
bool setFileAside(const juce::File& file, const juce::String& suffix, juce::File& aside);

}  // namespace appdatabase
