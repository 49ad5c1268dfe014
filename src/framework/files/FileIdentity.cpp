/*
 * Asks the operating system for a file's device and inode or its resolved path, and turns any
 * failure, not just a missing file, into an empty result.
 */
#include "framework/files/FileIdentity.h"

#include <cstdlib>
#include <sys/stat.h>

namespace framework::files {

std::optional<FileIdentity> FileIdentity::of(const juce::File& file) {
    struct stat info {};
    if (::stat(file.getFullPathName().toRawUTF8(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

std::optional<FileIdentity> FileIdentity::ofOpen(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

juce::File realPathOf(const juce::File& file) {
    // Given a null buffer, realpath allocates the result with malloc, so the text is copied before
    // std::free releases it.
    char* real = ::realpath(file.getFullPathName().toRawUTF8(), nullptr);
    if (real == nullptr)
        return {};
    const juce::File resolved(juce::String::fromUTF8(real));
    std::free(real);
    return resolved;
}

}  // namespace framework::files
