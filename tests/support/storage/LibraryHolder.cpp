/*
 * Starts a child process that takes a lock on the library file, learns from the first line of its
 * output whether the lock was taken, and drops the lock by ending the child. The timed variant
 * adds a thread that polls for a new lock wait in this process, sleeps for the given time and then
 * releases the hold. `finish` joins that thread, so its answer is settled once it returns.
 */
#include "storage/LibraryHolder.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/LibraryWriteWait.h"

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

namespace storage {

LibraryHolder::LibraryHolder(const juce::File& file_, const juce::String& key, Kind kind) : file(file_) {
    juce::StringArray command{SONOCRAFT_LIBRARY_HOLDER_CHILD, file.getFullPathName(), key};
    if (kind == Kind::shared)
        command.add("shared");
    if (!process.start(command, juce::ChildProcess::wantStdOut))
        return;
    // Its first line says whether it took the library; none when it failed.
    juce::String said;
    // Read byte by byte: the child keeps its output open while it holds the lock, so a larger
    // request could block after the newline.
    char byte = 0;
    while (!said.endsWithChar('\n') && process.readProcessOutput(&byte, 1) == 1)
        said += byte;
    held = said.trim() == "held";
    if (!held)
        release();
}

LibraryHolder::~LibraryHolder() {
    release();
}

bool LibraryHolder::isWaitedForByAWriter() const {
    // SQLite's lock bytes on a POSIX system: the pending byte at 1 GiB. The
    // hold's own shared lock lies on the bytes after it.
    constexpr off_t kPendingByte = 0x40000000;
    const int descriptor = ::open(file.getFullPathName().toRawUTF8(), O_RDONLY);
    if (descriptor < 0)
        return false;
    struct flock wanted {};
    wanted.l_type = F_WRLCK;
    wanted.l_whence = SEEK_SET;
    wanted.l_start = kPendingByte;
    wanted.l_len = 1;
    // F_GETLK takes no lock. It overwrites `wanted` with a lock that conflicts, or sets F_UNLCK
    // when there is none, and does not report locks of the calling process.
    const bool waited = ::fcntl(descriptor, F_GETLK, &wanted) == 0 && wanted.l_type == F_WRLCK;
    ::close(descriptor);
    return waited;
}

void LibraryHolder::release() {
    if (process.isRunning()) {
        process.kill();
        // The child's locks go when it ends, so this waits without a limit before returning.
        process.waitForProcessToFinish(-1);
    }
    held = false;
}

LibraryHolderForAWhile::LibraryHolderForAWhile(const juce::File& file, const juce::String& key, int holdMs)
    : holder(file, key) {
    const juce::uint32 waitedBefore = appdatabase::DBalSqlite3::millisecondsSinceLockWait();
    releaser = std::thread([this, waitedBefore, holdMs] {
        const auto until = juce::Time::getMillisecondCounter() + 10000;
        // The elapsed time grows until a new wait restarts it: with 5000 before, a reading of 3
        // ends the loop.
        while (appdatabase::DBalSqlite3::millisecondsSinceLockWait() >= waitedBefore &&
               juce::Time::getMillisecondCounter() < until)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        holder.release();
        released = true;
    });
}

// The thread uses `holder`, so it has to be joined before the members are destroyed.
LibraryHolderForAWhile::~LibraryHolderForAWhile() {
    finish();
}

bool LibraryHolderForAWhile::finish() {
    if (releaser.joinable())
        releaser.join();
    return released;
}

int aMomentsHoldMs() {
    return static_cast<int>(appdatabase::LibraryWriteWait::kLockWaitMs) / 3;
}

// `longer` has to be above 1 for the second entry's flag to be true.
std::array<LibraryHold, 2> holdsAroundTheLibraryWait(double longer) {
    constexpr auto kWaitMs = static_cast<int>(appdatabase::LibraryWriteWait::kLockWaitMs);
    return {
        {{"a moment", aMomentsHoldMs(), false}, {"longer than the wait", static_cast<int>(kWaitMs * longer), true}}};
}

}  // namespace storage
