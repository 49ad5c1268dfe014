#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>

namespace appdatabase {

// Reads every page of the library file on a thread and a connection of its
// own, while the application goes on using the file: at the start of a large
// library that read would keep the window waiting for seconds. It gives way
// to the application's writes (its read would hold their commit back) and
// starts again once the file has been quiet for a while.
class DatabaseCheck : private juce::Thread {
public:
    // Called once, on the check's thread, when every page was read: empty
    // when the file is sound, else what is wrong, in words.
    using Finished = std::function<void(const juce::String& damage)>;

    // The check starts again after this long without a write held back.
    static constexpr int kQuietMs = 1000;

    DatabaseCheck(const juce::File& file, const juce::String& key, Finished finished);
    // Ends a check under way; `finished` is then not called.
    ~DatabaseCheck() override;

    DatabaseCheck(const DatabaseCheck&) = delete;
    DatabaseCheck& operator=(const DatabaseCheck&) = delete;

    void start();
    bool hasFinished() const { return finishedAll.load(); }

private:
    void run() override;
    // Waits until no write has been held back for kQuietMs; false when asked to stop.
    bool waitForQuiet();
    // Asked by SQLite while it reads: non-zero ends the read early.
    static int shouldGiveWay(void* self);

    const juce::File file;
    const juce::String key;
    const Finished finished;
    std::atomic<bool> finishedAll{false};
};

}  // namespace appdatabase
