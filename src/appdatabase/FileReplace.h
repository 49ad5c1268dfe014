#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace appdatabase {

// Moves source over target in one step (POSIX rename on the same file
// system): at every moment the target path holds either the old file or the
// new one. juce::File::moveFileTo deletes the target first, so a process that
// dies between the two steps loses both names' content at that path.
bool replaceFileAtomically(const juce::File& source, const juce::File& target);

// The name a file is kept aside under: its name followed by suffix,
// numbered when that name is taken.
juce::File nameAside(const juce::File& file, const juce::String& suffix);

// Renames the file to nameAside's name, where nothing reads it again; aside
// tells where it went.
bool setFileAside(const juce::File& file, const juce::String& suffix, juce::File& aside);

// Keeps the target under the name aside and moves the replacement into the
// target's place; kept is called in between, once aside holds the target.
// The target's path holds the old file or the new one at every moment where
// the file system gives a file two names (aside is then a second name of the
// target until the replacement moves in); elsewhere for the moment between
// two renames. On failure both files are as they were.
bool replaceKeepingAside(const juce::File& replacement, const juce::File& target, const juce::File& aside,
                         const std::function<void()>& kept);

// Both names lead to one file (its device and file entry).
bool areOneFile(const juce::File& first, const juce::File& second);

// Bytes to write, not owned.
struct ByteSpan {
    const void* data = nullptr;
    size_t size = 0;
};

// Writes the bytes into the open file to their last one: a short write is
// no failure to the system, so the rest is written again until it says why
// it takes no more (a full disk).
juce::Result writeToEnd(int fd, ByteSpan bytes);

// Writes the spans one after another into the file (made, or emptied first)
// and checks that the disk took every byte: one that takes fewer, as a full
// disk does, fails with the system's reason. The toolkit's streams take a
// short write for a whole one and give no reason. A file that failed is removed.
juce::Result writeWholeFile(const juce::File& file, const std::vector<ByteSpan>& spans);

// Writes the bytes over what an existing file holds, making no new file:
// what a disk without a free inode still allows. A missing file fails.
juce::Result rewriteExistingFile(const juce::File& file, ByteSpan bytes);

// The bytes written whole (writeWholeFile) into the target's name followed by
// partialSuffix, which then takes the target's place in one step: the target
// holds what it held or all of the new bytes, never a part of them.
juce::Result replaceWithWholeFile(const juce::File& target, ByteSpan bytes, const juce::String& partialSuffix);

}  // namespace appdatabase
