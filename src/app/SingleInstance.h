#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

namespace app {

// One running application per data folder. The first start on a folder holds
// a lock file in it for as long as it runs and listens on a pipe beside it; a
// later start on the same folder finds the lock taken, hands its command line
// through the pipe and ends. A start on another folder runs alongside.
class SingleInstance {
public:
    static constexpr const char* kLockFileName = "SonoCraft.lock";
    static constexpr const char* kPipeName = "SonoCraft.pipe";

    explicit SingleInstance(const juce::File& dataFolder);
    ~SingleInstance();

    // True when this process holds the folder's lock.
    bool isFirst() const { return first; }

    // The first start: each command line handed over arrives here, on the
    // message thread.
    void listen(std::function<void(const juce::String& commandLine)> onCommandLine);

    // A later start: gives the command line to the running one; false when
    // it could not be reached, or did not answer that it handled it, within
    // the time.
    static bool handOver(const juce::File& dataFolder, const juce::String& commandLine, int timeoutMs);

private:
    class PipeListener;

    const juce::String pipePath;
    juce::InterProcessLock lock;
    bool first = false;
    std::unique_ptr<PipeListener> listener;
};

}  // namespace app
