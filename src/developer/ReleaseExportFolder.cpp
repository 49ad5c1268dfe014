#include "developer/ReleaseExportFolder.h"

#include "appdatabase/storage/ContentFolders.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "developer/FolderRoom.h"
#include "framework/files/FileIdentity.h"

namespace developer {

namespace {

using framework::files::FileIdentity;

// True when inner is outer or lies somewhere under it. The links on the way
// are resolved first, so each folder above is the real one; comparing
// identities then also sees a bind mount of outer.
bool isAtOrUnder(const juce::File& inner, const juce::File& outer) {
    const auto wanted = FileIdentity::of(outer);
    if (!wanted)
        return false;
    auto at = framework::files::realPathOf(inner);
    if (at == juce::File())
        return false;
    for (;;) {
        if (FileIdentity::of(at) == wanted)
            return true;
        const auto parent = at.getParentDirectory();
        if (parent == at)
            return false;
        at = parent;
    }
}

// True when the entry is outer, leads to it, or holds it: above it on its
// real path, or as a folder mounted somewhere inside (which a removal of the
// entry would go into).
bool leadsToOrHolds(const juce::File& entry, const juce::File& outer) {
    if (isAtOrUnder(entry, outer) || isAtOrUnder(outer, entry))
        return true;
    if (entry.isSymbolicLink() || !entry.isDirectory())
        return false;
    const auto wanted = FileIdentity::of(outer);
    for (const auto& inside :
         juce::RangedDirectoryIterator(entry, true, "*", juce::File::findDirectories, juce::File::FollowSymlinks::no))
        if (FileIdentity::of(inside.getFile()) == wanted)
            return true;
    return false;
}

juce::Result refuse(const juce::String& why) {
    return juce::Result::fail(why + " Choose another folder.");
}

}  // namespace

juce::StringArray ReleaseExportFolder::getLibraryEntryNames() {
    juce::StringArray names{appdatabase::SonocraftStorage::getDatabaseFileName(),
                            appdatabase::ContentFolders::kImageFolderName};
    for (int index = 0; index < appdatabase::DatabaseInstaller::kMaxSegments; ++index)
        names.add(appdatabase::DatabaseInstaller::getSegmentName(index));
    return names;
}

juce::StringArray ReleaseExportFolder::findLibraryEntries(const juce::File& folder) {
    juce::StringArray present;
    for (const auto& name : getLibraryEntryNames()) {
        const auto entry = folder.getChildFile(name);
        if (entry.exists() || entry.isSymbolicLink())
            present.add(name);
    }
    return present;
}

ReleaseExportFolder::ReleaseExportFolder(juce::File applicationDataFolder, juce::File liveLibrary_)
    : dataFolder(std::move(applicationDataFolder)), liveLibrary(std::move(liveLibrary_)) {}

juce::Result ReleaseExportFolder::check(const juce::File& folder) const {
    if (!folder.isDirectory())
        return refuse("The folder " + folder.getFullPathName() + " is not there.");
    if (isAtOrUnder(folder, dataFolder))
        return FileIdentity::of(folder) == FileIdentity::of(dataFolder)
                   ? refuse("The folder is the application's data folder, which holds its library.")
                   : refuse("The folder lies inside the application's data folder " + dataFolder.getFullPathName() +
                            ".");
    const auto library = FileIdentity::of(liveLibrary);
    for (const auto& name : findLibraryEntries(folder)) {
        const auto entry = folder.getChildFile(name);
        if ((library && FileIdentity::of(entry) == library) || leadsToOrHolds(entry, dataFolder))
            return refuse("The folder's " + name.quoted() +
                          " is the application's own library or leads to its data folder, and the export would "
                          "replace it.");
    }
    if (const auto shortfall = FolderRoom::describeShortfall(folder, 0); shortfall.isNotEmpty())
        return refuse(shortfall.substring(0, 1).toUpperCase() + shortfall.substring(1) + ".");
    return juce::Result::ok();
}

juce::Result ReleaseExportFolder::checkRoom(const juce::File& folder) const {
    const auto pictureFolder = dataFolder.getChildFile(appdatabase::ContentFolders::kImageFolderName);
    // Its file entries (inodes) first: a disk out of them refuses the bytes'
    // probe too, as full, and the bytes free would not tell why.
    using appdatabase::DatabaseInstaller;
    const auto segments = juce::jmax(juce::int64{1}, (liveLibrary.getSize() + DatabaseInstaller::kSegmentSize - 1) /
                                                         DatabaseInstaller::kSegmentSize);
    const auto pictureEntries = FolderRoom::entriesToCopy(pictureFolder);
    // The database, its journal while it is prepared, and the folder the
    // export works in with the one the files it replaces are set aside in.
    constexpr juce::int64 kEntriesBesideSegmentsAndPictures = 4;
    const auto entries = kEntriesBesideSegmentsAndPictures + segments + pictureEntries;
    if (const auto free = FolderRoom::freeEntries(folder); free && *free < entries)
        return refuse("The disk that holds " + folder.getFullPathName() + " has room for " + juce::String(*free) +
                      " more files, and the export makes about " + juce::String(entries) +
                      " files and folders: the database, its journal and " + juce::String(segments) +
                      (segments == 1 ? " segment file, " : " segment files, ") + juce::String(pictureEntries) +
                      " for the pictures, and the two folders it works in.");

    const auto library = FolderRoom::bytesToCopy(liveLibrary);
    const auto pictures = FolderRoom::bytesToCopy(pictureFolder);
    const auto needed = 2 * library + pictures;
    if (FolderRoom::probe(folder, needed).answer != FolderRoom::Answer::full)
        return juce::Result::ok();
    const auto size = [](juce::int64 bytes) { return juce::File::descriptionOfSizeInBytes(bytes); };
    return refuse("The disk that holds " + folder.getFullPathName() + " has " + size(folder.getBytesFreeOnVolume()) +
                  " free, and the export needs about " + size(needed) + ": " + size(2 * library) +
                  " for the library of " + size(library) + ", written as a database and again as segment files, and " +
                  size(pictures) + " for its pictures.");
}

}  // namespace developer
