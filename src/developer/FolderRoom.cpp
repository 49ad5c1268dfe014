/*
 * Finds out what a folder can take by asking the system. A probe makes a file under an unused
 * name, reserves the bytes, removes the file and turns the error number into an answer, which
 * describeShortfall puts into words. The other functions measure what a copy needs and how many
 * file entries are left.
 */
#include "developer/FolderRoom.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace developer {

namespace {

constexpr juce::int64 kBlockBytes = 4096;

juce::int64 inBlocks(juce::int64 bytes) {
    // Rounds up to whole blocks: 1 byte gives 4096, 4097 bytes give 8192 and 0 stays 0.
    return (bytes + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
}

FolderRoom::Probe answerFor(int error) {
    if (error == 0)
        return {};
    // A used-up disk quota counts as full, since to the writer it is the same lack of room.
    if (error == ENOSPC || error == EDQUOT)
        return {FolderRoom::Answer::full, std::strerror(error)};
    return {FolderRoom::Answer::refused, std::strerror(error)};
}

}  // namespace

FolderRoom::Probe FolderRoom::probe(const juce::File& folder, juce::int64 bytes) {
    const auto path = folder.getNonexistentChildFile(".sonocraft-room-check", {}, false).getFullPathName();
    // O_EXCL makes the call fail rather than open a file that appeared under this name in the
    // meantime.
    const int fd = ::open(path.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return answerFor(errno);
    // Blocks taken for real, where a file merely made as long would take none.
    const int error = bytes > 0 ? ::posix_fallocate(fd, 0, static_cast<off_t>(bytes)) : 0;
    ::close(fd);
    ::unlink(path.toRawUTF8());
    // posix_fallocate returns its error instead of setting errno, so closing and unlinking cannot
    // overwrite it.
    return answerFor(error);
}

juce::String FolderRoom::describeShortfall(const juce::File& folder, juce::int64 bytes, Naming naming) {
    const auto probed = probe(folder, bytes);
    const bool byPath = naming == Naming::byPath;
    switch (probed.answer) {
        case Answer::fits:
            break;
        case Answer::full:
            return byPath ? "the disk that holds " + folder.getFullPathName() + " is full" : "its disk is full";
        case Answer::refused:
            return (byPath ? "the folder " + folder.getFullPathName() : juce::String("it")) +
                   " cannot be written to (" + probed.systemReason + ")";
    }
    return {};
}

juce::int64 FolderRoom::bytesToCopy(const juce::File& fileOrFolder) {
    if (!fileOrFolder.isDirectory())
        return inBlocks(fileOrFolder.getSize());
    juce::int64 total = 0;
    for (const auto& entry : juce::RangedDirectoryIterator(fileOrFolder, true, "*", juce::File::findFiles))
        total += inBlocks(entry.getFileSize());
    return total;
}

juce::int64 FolderRoom::entriesToCopy(const juce::File& fileOrFolder) {
    if (!fileOrFolder.isDirectory())
        return 1;
    // The count starts at 1 for the folder itself: two files and one subfolder give 4.
    juce::int64 total = 1;
    for ([[maybe_unused]] const auto& entry :
         juce::RangedDirectoryIterator(fileOrFolder, true, "*", juce::File::findFilesAndDirectories))
        ++total;
    return total;
}

std::optional<juce::int64> FolderRoom::freeEntries(const juce::File& folder) {
    struct statvfs disk {};
    // A disk that reports no file entries at all makes them as it needs them.
    if (::statvfs(folder.getFullPathName().toRawUTF8(), &disk) != 0 || disk.f_files == 0)
        return std::nullopt;
    // f_favail counts the entries open to ordinary users, without those reserved for the
    // superuser.
    return static_cast<juce::int64>(disk.f_favail);
}

}  // namespace developer
