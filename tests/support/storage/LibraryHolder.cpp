#include "storage/LibraryHolder.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/LibraryWriteWait.h"

#include <chrono>

namespace storage {

LibraryHolder::LibraryHolder(const juce::File& file, const juce::String& key) {
    if (!process.start(juce::StringArray{SONOCRAFT_LIBRARY_HOLDER_CHILD, file.getFullPathName(), key},
                       juce::ChildProcess::wantStdOut))
        return;
    // Its first line says whether it took the library; none when it failed.
    juce::String said;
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

void LibraryHolder::release() {
    if (process.isRunning()) {
        process.kill();
        process.waitForProcessToFinish(-1);
    }
    held = false;
}

LibraryHolderForAWhile::LibraryHolderForAWhile(const juce::File& file, const juce::String& key, int holdMs)
    : holder(file, key) {
    const juce::uint32 waitedBefore = appdatabase::DBalSqlite3::millisecondsSinceLockWait();
    releaser = std::thread([this, waitedBefore, holdMs] {
        const auto until = juce::Time::getMillisecondCounter() + 10000;
        while (appdatabase::DBalSqlite3::millisecondsSinceLockWait() >= waitedBefore &&
               juce::Time::getMillisecondCounter() < until)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        holder.release();
        released = true;
    });
}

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

std::array<LibraryHold, 2> holdsAroundTheLibraryWait(double longer) {
    constexpr auto kWaitMs = static_cast<int>(appdatabase::LibraryWriteWait::kLockWaitMs);
    return {
        {{"a moment", aMomentsHoldMs(), false}, {"longer than the wait", static_cast<int>(kWaitMs * longer), true}}};
}

}  // namespace storage
