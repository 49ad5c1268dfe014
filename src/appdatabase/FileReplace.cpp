/*
 * Writes files with POSIX calls and swaps them into place by rename, reporting failed writes with
 * the system's reason. Whole-file writes go through writeSpans, which opens the file, passes each
 * span to writeToEnd and closes it. replaceWithWholeFile joins the two halves: it fills a sibling
 * file first and renames it over the target only once that write succeeded. The functions keep no
 * state between calls.
 */
#include "appdatabase/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace appdatabase {

namespace {

// Reads errno, so it has to run before another system call can overwrite the reason.
juce::Result systemFailure() {
    return juce::Result::fail(std::strerror(errno));
}

// Opens the file with the flags and writes the spans to their last byte.
juce::Result writeSpans(const juce::File& file, int flags, const std::vector<ByteSpan>& spans) {
    // Without O_CREAT in flags a missing file fails here. O_TRUNC drops the old content before the
    // first byte is written, so a later failure cannot bring it back.
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_WRONLY | O_TRUNC | O_CLOEXEC | flags, 0644);
    if (fd < 0)
        return systemFailure();
    auto outcome = juce::Result::ok();
    // Stops at the first span that fails; the close below still runs, and the earlier reason is
    // the one returned.
    for (size_t i = 0; outcome.wasOk() && i < spans.size(); ++i)
        outcome = writeToEnd(fd, spans[i]);
    // Some file systems tell of a write they could not keep only when the file is closed.
    if (::close(fd) != 0 && outcome.wasOk())
        outcome = systemFailure();
    return outcome;
}

}  // namespace

juce::Result writeToEnd(int fd, ByteSpan bytes) {
    const auto* next = static_cast<const char*>(bytes.data);
    size_t left = bytes.size;
    while (left > 0) {
        // May take fewer bytes than asked: of 10 bytes with 4 taken, next moves on by 4 and left
        // becomes 6 for another round. An empty span never gets here and counts as written.
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so one is supplied for systemFailure; trying again
            // instead could loop forever.
            if (written == 0)
                errno = ENOSPC;
            return systemFailure();
        }
        next += written;
        left -= static_cast<size_t>(written);
    }
    return juce::Result::ok();
}

bool replaceFileAtomically(const juce::File& source, const juce::File& target) {
    if (!source.existsAsFile() || target.isDirectory())
        return false;
    // A rename cannot cross file systems; it then returns false and leaves both files where they
    // were.
    return std::rename(source.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}

juce::File nameAside(const juce::File& file, const juce::String& suffix) {
    const auto aside = file.getSiblingFile(file.getFileName() + suffix);
    return aside.exists() ? aside.getNonexistentSibling(false) : aside;
}

bool setFileAside(const juce::File& file, const juce::String& suffix, juce::File& aside) {
    aside = nameAside(file, suffix);
    return replaceFileAtomically(file, aside);
}

bool replaceKeepingAside(const juce::File& replacement, const juce::File& target, const juce::File& aside,
                         const std::function<void()>& kept) {
    // An aside that exists is refused because the rename further down would overwrite it.
    if (!replacement.existsAsFile() || !target.existsAsFile() || aside.exists())
        return false;
    // A second name first, so that the target's own name never goes missing.
    if (::link(target.getFullPathName().toRawUTF8(), aside.getFullPathName().toRawUTF8()) == 0) {
        kept();
        if (replaceFileAtomically(replacement, target))
            return true;
        ::unlink(aside.getFullPathName().toRawUTF8());
        return false;
    }
    // Reached when no second name could be made, as on file systems without hard links.
    if (!replaceFileAtomically(target, aside))
        return false;
    kept();
    if (replaceFileAtomically(replacement, target))
        return true;
    replaceFileAtomically(aside, target);
    return false;
}

bool areOneFile(const juce::File& first, const juce::File& second) {
    struct stat a {};
    struct stat b {};
    // stat follows symbolic links, so a link and its destination count as one file; a name that
    // cannot be read gives false.
    return ::stat(first.getFullPathName().toRawUTF8(), &a) == 0 &&
           ::stat(second.getFullPathName().toRawUTF8(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

juce::Result writeWholeFile(const juce::File& file, const std::vector<ByteSpan>& spans) {
    const auto outcome = writeSpans(file, O_CREAT, spans);
    if (outcome.failed())
        ::unlink(file.getFullPathName().toRawUTF8());
    return outcome;
}

juce::Result rewriteExistingFile(const juce::File& file, ByteSpan bytes) {
    return writeSpans(file, 0, {bytes});
}

juce::Result replaceWithWholeFile(const juce::File& target, ByteSpan bytes, const juce::String& partialSuffix) {
    const auto partial = target.getSiblingFile(target.getFileName() + partialSuffix);
    if (const auto written = writeWholeFile(partial, {bytes}); written.failed())
        return written;
    if (replaceFileAtomically(partial, target))
        return juce::Result::ok();
    const auto failure = target.isDirectory() ? juce::Result::fail("a folder stands in its place") : systemFailure();
    partial.deleteFile();
    return failure;
}

}  // namespace appdatabase
