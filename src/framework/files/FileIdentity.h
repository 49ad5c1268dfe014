#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <sys/types.h>

namespace framework::files {

// What a path is on disk rather than how it is written: two paths, one
// through a symbolic link, a ".." or a bind mount, are the same file when
// device and inode agree.
struct FileIdentity {
    dev_t device;
    ino_t inode;

    bool operator==(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }

    // Links followed; none when nothing is there.
    static std::optional<FileIdentity> of(const juce::File& file);
    // What an open descriptor holds, whatever its path leads to now.
    static std::optional<FileIdentity> ofOpen(int fd);
};

// The path with every link in it resolved; an empty File when nothing is there.
juce::File realPathOf(const juce::File& file);

}  // namespace framework::files
