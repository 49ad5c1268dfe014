#pragma once

#include <juce_core/juce_core.h>

namespace storage {

// A real fault of a folder, for tests that need the disk to refuse a write
// (they need root to mount, see FolderFaultSkip.h): a small filesystem
// mounted on the folder that the test fills up, or the folder seen through a
// read-only mount of itself. The folder comes back as it was when the object goes.
class FolderFault {
public:
    enum class Kind {
        smallDisk,  // an empty tmpfs on the folder, 8 MB unless told (what it held is hidden meanwhile)
        readOnly,   // the folder's own contents, read-only
        // The folder read-only with the files it holds writable: nothing can
        // be made beside them (SQLite's journal, a file's replacement).
        readOnlyBesideItsFiles
    };

    // A small disk takes smallDiskFiles more files and folders when given
    // (each takes an inode), as many as its size allows otherwise.
    FolderFault(const juce::File& folder, Kind kind, juce::int64 smallDiskBytes = 8 * 1024 * 1024,
                juce::int64 smallDiskFiles = 0);
    ~FolderFault();

    // Why this process cannot make the faults, in words; empty where it can
    // (as root, or with the right to mount). Tried once, on a folder of its own.
    static juce::String whyFaultsCannotBeMade();

    FolderFault(const FolderFault&) = delete;
    FolderFault& operator=(const FolderFault&) = delete;

    // The mount is in place; otherwise getError says why not.
    bool isActive() const { return active; }
    const juce::String& getError() const { return error; }

    // A read-only folder's mount turned read-write, as a mount put right
    // while the program runs; true once it is.
    bool makeWritable();

    // A small disk written full, to its last block, then given back
    // leaveFree bytes; true once the disk had refused.
    bool fillUp(juce::int64 leaveFree = 0);
    // A small disk made to take no new file (of those it was told to hold),
    // with room left for what its files hold; true once it refused one.
    bool useUpFiles();
    // The room fillUp and useUpFiles took, given back.
    bool makeRoom();

private:
    void unmountFiles();

    juce::File folder;
    // The files mounted writable over the read-only folder.
    juce::Array<juce::File> writableFiles;
    bool active = false;
    juce::String error;
};

}  // namespace storage
