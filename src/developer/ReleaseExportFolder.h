#pragma once

#include <juce_core/juce_core.h>

namespace developer {

// Where a release export may write, judged by what the paths are on disk
// (device and inode) and not by how they are written: a symbolic link, a ".."
// or a bind mount that reaches the application's data folder is that folder.
class ReleaseExportFolder {
public:
    // What an export puts into the chosen folder, in this order: the database,
    // its picture folder and the database's segment files.
    static juce::StringArray getLibraryEntryNames();
    // Those of them the folder holds (a dangling link counts), in that order.
    static juce::StringArray findLibraryEntries(const juce::File& folder);

    ReleaseExportFolder(juce::File applicationDataFolder, juce::File liveLibrary);

    // Refused: a folder that is not there, the data folder or one inside it,
    // a folder whose entry an export replaces when that entry is the live
    // library, leads into the data folder or holds it, and a folder no file
    // can be made in.
    juce::Result check(const juce::File& folder) const;

    // Refused, saying how much room the export needs and how much is free,
    // when the folder's disk cannot take now what an export of a library as
    // large as the application's writes there at most: the database twice
    // (its copy, and then the segment files cut from it or a journal of the
    // copy while it is prepared) and its pictures; and as many files and
    // folders as it makes there.
    juce::Result checkRoom(const juce::File& folder) const;

private:
    juce::File dataFolder;
    juce::File liveLibrary;
};

}  // namespace developer
