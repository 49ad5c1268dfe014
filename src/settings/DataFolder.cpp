#include "settings/DataFolder.h"

#include "appdatabase/storage/ContentFiles.h"
#include "appdatabase/storage/SonocraftStorage.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {

namespace {

constexpr const char* kLinkLeadingNowhere = "a link that leads to no folder";

// The system's reason when the entry is a link whose end cannot be reached
// (a loop, or nothing where it points); empty otherwise. mkdir() only
// answers that such a name is taken.
juce::String whyLinkLeadsNowhere(const juce::File& entry) {
    const auto& path = entry.getFullPathName();
    struct stat status {};
    if (::lstat(path.toRawUTF8(), &status) != 0 || !S_ISLNK(status.st_mode) || ::stat(path.toRawUTF8(), &status) == 0)
        return {};
    return std::strerror(errno);
}

// Makes the folder and those missing above it, adding each to `made`; the
// system's reason when one cannot be made, for the first that cannot (a file
// in the way is told as such, not as the folder above it that "exists", and
// so is a link that leads nowhere).
juce::String makeFolder(const juce::File& folder, juce::Array<juce::File>& made) {
    const auto parent = folder.getParentDirectory();
    if (parent != folder && !parent.exists())
        if (const auto why = makeFolder(parent, made); why.isNotEmpty())
            return why;
    if (::mkdir(folder.getFullPathName().toRawUTF8(), 0777) == 0) {
        made.add(folder);
        return {};
    }
    const juce::String why = std::strerror(errno);
    const auto link = whyLinkLeadsNowhere(folder);
    return link.isEmpty() ? why : folder.getFullPathName() + " is " + kLinkLeadingNowhere + ": " + link;
}

// Why the folder cannot serve as a folder (made when missing, then entered
// and listed), as a phrase after its name; empty when it can.
juce::String whyNotAFolder(const juce::File& folder, juce::Array<juce::File>& made) {
    if (folder.existsAsFile())
        return "is a file, not a folder";
    if (const auto link = whyLinkLeadsNowhere(folder); link.isNotEmpty())
        return juce::String("is ") + kLinkLeadingNowhere + " (" + link + ")";
    if (!folder.isDirectory())
        if (const auto why = makeFolder(folder, made); why.isNotEmpty())
            return "cannot be created (" + why + ")";
    // access() asks the file system itself, which the superuser's rights do
    // not get past when it refuses.
    if (::access(folder.getFullPathName().toRawUTF8(), R_OK | X_OK) != 0)
        return "cannot be read (" + juce::String(std::strerror(errno)) + ")";
    return {};
}

// Why the data folder cannot be used; empty when it can. One that cannot be
// written still shows the library it holds, and tells at the start that it
// keeps no change; one without a library would show nothing.
juce::String whyNotADataFolder(const juce::File& folder, juce::Array<juce::File>& made) {
    if (const auto why = whyNotAFolder(folder, made); why.isNotEmpty())
        return why;
    if (::access(folder.getFullPathName().toRawUTF8(), W_OK) == 0)
        return {};
    const auto why = juce::String(std::strerror(errno));
    const auto library = folder.getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName());
    if (library.existsAsFile() && library.getSize() > 0)
        return {};
    return "cannot be written (" + why + ") and holds no library to show";
}

}  // namespace

bool DataFolder::isGivenByEnvironment() {
    return juce::SystemStats::getEnvironmentVariable(kEnvironmentVariable, {}).isNotEmpty();
}

juce::Result DataFolder::applyEnvironmentOverride() {
    const juce::String path = juce::SystemStats::getEnvironmentVariable(kEnvironmentVariable, {});
    if (path.isEmpty())
        return juce::Result::ok();
    const auto refuse = [this, &path](const juce::String& why) {
        removeFoldersMade();
        return juce::Result::fail("SonoCraft cannot keep its data in " + path + ", the folder " + kEnvironmentVariable +
                                  " names: " + why +
                                  ".\n\nSonoCraft did not start, so that no other folder is used in its place. Name "
                                  "a folder that can be written, or unset " +
                                  kEnvironmentVariable + " to use your own profile.");
    };
    if (!juce::File::isAbsolutePath(path))
        return refuse("it is not an absolute path");
    const juce::File root(path);
    if (const auto why = whyNotAFolder(root, made); why.isNotEmpty())
        return refuse("it " + why);
    if (const auto why = whyNotADataFolder(root.getChildFile(appdatabase::kDataFolderName), made); why.isNotEmpty())
        return refuse("its folder " + juce::String(appdatabase::kDataFolderName).quoted() + " " + why);
    appdatabase::setApplicationDataRoot(root);
    return juce::Result::ok();
}

void DataFolder::removeFoldersMade() {
    // rmdir() leaves a folder that holds anything.
    for (int i = made.size(); --i >= 0;)
        ::rmdir(made.getReference(i).getFullPathName().toRawUTF8());
    made.clear();
}

}  // namespace settings
