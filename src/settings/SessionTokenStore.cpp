/*
 * Keeps one token in one file: save writes a sibling file, syncs it and renames it over the old
 * one, so load finds either the old token or the new one.
 */
#include "settings/SessionTokenStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace settings {

namespace {

// Shared by both directions: save refuses a longer token, and load treats a larger file as holding
// none.
constexpr size_t kMaxTokenBytes = 4096;

// write() may take only part of the data, so the loop goes on from where it stopped.
bool writeAll(int descriptor, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

SessionTokenStore::SessionTokenStore(const juce::File& dataFolder) : file(dataFolder.getChildFile(kFileName)) {}

bool SessionTokenStore::save(const juce::String& token) const {
    if (token.isEmpty())
        return erase();
    if (static_cast<size_t>(token.getNumBytesAsUTF8()) > kMaxTokenBytes)
        return false;

    const juce::File temporary = file.getSiblingFile(juce::String(kFileName) + ".new");
    // A file left by an interrupted save would make the O_EXCL open below fail.
    temporary.deleteFile();
    // Created with owner-only rights from the start, so the token is never readable by others.
    const int descriptor =
        ::open(temporary.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    // Synced before the rename, so the final name does not come to stand for content that has not
    // reached the disk.
    const bool written = writeAll(descriptor, token.toRawUTF8(), token.getNumBytesAsUTF8()) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed ||
        std::rename(temporary.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()) != 0) {
        temporary.deleteFile();
        return false;
    }
    return true;
}

juce::String SessionTokenStore::load() const {
    if (!file.existsAsFile() || file.getSize() > static_cast<juce::int64>(kMaxTokenBytes))
        return {};
    return file.loadFileAsString();
}

bool SessionTokenStore::erase() const {
    return !file.exists() || file.deleteFile();
}

}  // namespace settings
