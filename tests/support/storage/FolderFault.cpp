/*
 * Makes a folder misbehave by mounting over it: either a small tmpfs that can run out of space or
 * files, or a read-only bind mount of the folder onto itself. The constructor sets up the mount
 * and notes whether it worked, the other methods change or fill it, and the destructor takes it
 * away. Mounting needs privileges, so a test should first ask whether faults can be made at all.
 */
#include "storage/FolderFault.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace storage {

namespace {

// Shared by the filling methods and makeRoom, which finds the fillers by these names.
constexpr const char* kFillerName = "filler";
constexpr const char* kFileFillersName = "file fillers";

// Reads errno, so it must be called straight after the failed call.
juce::String failure(const char* what) {
    return juce::String(what) + ": " + juce::String(std::strerror(errno)) + " (the fault tests need root to mount)";
}

}  // namespace

juce::String FolderFault::whyFaultsCannotBeMade() {
    // Tried once per process and then remembered. An empty string means that mounting works.
    static const juce::String whyNot = [] {
        const auto probe = juce::File::createTempFile("folder-fault-probe");
        if (!probe.createDirectory())
            return juce::String("no folder could be made in the temporary folder to try a mount in");
        const auto path = probe.getFullPathName().toStdString();
        juce::String reason;
        if (::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=65536") != 0)
            reason = failure("mount -t tmpfs");
        else
            ::umount2(path.c_str(), MNT_DETACH);
        probe.deleteRecursively();
        return reason;
    }();
    return whyNot;
}

FolderFault::FolderFault(const juce::File& folder_, Kind kind, juce::int64 smallDiskBytes, juce::int64 smallDiskFiles)
    : folder(folder_) {
    folder.createDirectory();
    const auto path = folder.getFullPathName().toStdString();
    if (kind == Kind::smallDisk) {
        // The mount hides what the folder held before, until it is unmounted. A limit of 3 files
        // gives nr_inodes=4.
        auto options = "size=" + std::to_string(smallDiskBytes);
        // The disk's own folder takes one inode.
        if (smallDiskFiles > 0)
            options += ",nr_inodes=" + std::to_string(smallDiskFiles + 1);
        active = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!active)
            error = failure("mount -t tmpfs");
        return;
    }
    // Binding the folder to itself makes it a mount of its own, which can turn read-only without
    // touching the rest of the file system.
    if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        error = failure("mount --bind");
        return;
    }
    // Each file its own mount, which stays writable when the folder's turns read-only.
    if (kind == Kind::readOnlyBesideItsFiles)
        for (const auto& each : folder.findChildFiles(juce::File::findFiles, false)) {
            const auto file = each.getFullPathName().toStdString();
            if (::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0)
                writableFiles.add(each);
        }
    active = ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (!active) {
        error = failure("mount -o remount,bind,ro");
        // Undone here, because the destructor returns early when the fault is not active.
        unmountFiles();
        ::umount2(path.c_str(), MNT_DETACH);
    }
}

void FolderFault::unmountFiles() {
    for (const auto& each : writableFiles)
        if (::umount2(each.getFullPathName().toRawUTF8(), 0) != 0)
            ::umount2(each.getFullPathName().toRawUTF8(), MNT_DETACH);
    writableFiles.clear();
}

FolderFault::~FolderFault() {
    if (!active)
        return;
    // The file mounts go first, since mounts inside the folder would keep it busy.
    unmountFiles();
    const auto path = folder.getFullPathName().toStdString();
    // Lazily when a file in it is still open: the folder's own contents show at once.
    if (::umount2(path.c_str(), 0) != 0)
        ::umount2(path.c_str(), MNT_DETACH);
}

bool FolderFault::makeWritable() {
    // Remounting without the read-only flag lifts the write protection while the mount stays in
    // place.
    return active &&
           ::mount(nullptr, folder.getFullPathName().toRawUTF8(), nullptr, MS_REMOUNT | MS_BIND, nullptr) == 0;
}

// Writes until the disk is full, then shortens the filler by leaveFree bytes. Giving back 8192
// bytes, for instance, frees two pages of 4096.
bool FolderFault::fillUp(juce::int64 leaveFree) {
    if (!active)
        return false;
    const auto filler = folder.getChildFile(kFillerName).getFullPathName().toStdString();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Page by page, so that no room is left for even one more page.
    static const char page[4096] = {};
    ssize_t written = 0;
    while ((written = ::write(fd, page, sizeof(page))) > 0) {
    }
    // Checked before lseek, which could overwrite errno. Any other write error does not count as
    // full.
    const bool full = written < 0 && errno == ENOSPC;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const bool given = leaveFree <= 0 || ::ftruncate(fd, size - static_cast<off_t>(leaveFree)) == 0;
    ::close(fd);
    return full && given;
}

// Creates empty files until no inode is left. The folder for them needs one too. A second call
// without makeRoom in between returns false, because O_EXCL fails on the existing file 0.
bool FolderFault::useUpFiles() {
    const auto fillers = folder.getChildFile(kFileFillersName);
    if (!active || !fillers.createDirectory())
        return false;
    for (int made = 0;; ++made) {
        const auto name = fillers.getChildFile(juce::String(made)).getFullPathName();
        const int fd = ::open(name.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == ENOSPC;
        ::close(fd);
    }
}

// Works after either way of filling, since deleting something that does not exist counts as
// success. If the filler cannot be deleted, the file fillers stay as well.
bool FolderFault::makeRoom() {
    return folder.getChildFile(kFillerName).deleteFile() && folder.getChildFile(kFileFillersName).deleteRecursively();
}

}  // namespace storage
