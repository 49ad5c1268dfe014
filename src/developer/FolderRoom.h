#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace developer {

// Whether a folder takes a new file of so many bytes now, as the system
// answers for a file made there and given that room; the file goes again at
// once. A failed write gives no reason of its own through the calls that
// made it, so this is how its cause is told: a folder that cannot take what
// the write needed is why it failed.
class FolderRoom {
public:
    enum class Answer {
        fits,
        full,    // the disk that holds the folder has less room
        refused  // no file can be made there: read-only, not allowed, or another reason
    };

    struct Probe {
        Answer answer = Answer::fits;
        juce::String systemReason;  // the system's words, for a refusal
    };

    static Probe probe(const juce::File& folder, juce::int64 bytes);

    // How the cause speaks of the folder: by its path, or as "it" after a
    // sentence that has named it.
    enum class Naming { byPath, asNamedBefore };

    // The cause in words, to follow a colon: "the disk that holds … is
    // full", "the folder … cannot be written to (Read-only file system)", or
    // "its disk is full", "it cannot be written to (…)"; empty when the
    // folder takes the bytes.
    static juce::String describeShortfall(const juce::File& folder, juce::int64 bytes, Naming naming = Naming::byPath);

    // What a copy of the file, or of every file under the folder, takes on a
    // disk: each file to a whole block of the usual 4 KB.
    static juce::int64 bytesToCopy(const juce::File& fileOrFolder);
    // The files and folders a copy of the file, or of the folder with all it
    // holds, makes: each takes one of the disk's file entries (inodes).
    static juce::int64 entriesToCopy(const juce::File& fileOrFolder);
    // How many more files and folders the disk that holds the folder takes
    // now; empty where it has no such limit or cannot tell.
    static std::optional<juce::int64> freeEntries(const juce::File& folder);
};

}  // namespace developer
