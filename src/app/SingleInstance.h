#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

namespace app {

// One running application per data folder. The first start on a folder holds
// a lock for as long as it runs and listens on a socket; a later start on the
// same folder finds the lock taken, hands its command line over the socket
// and ends. A start on another folder runs alongside. Lock and socket live in
// the user's runtime folder, named after the data folder's path, so a data
// folder that cannot be written keeps the rule and holds nothing but data.
class SingleInstance {
public:
    // The hand-over files of older versions, in the data folder.
    static constexpr const char* kOlderPipeName = "SonoCraft.pipe";
    // The running one's listening thread (short enough for the system to show it).
    static constexpr const char* kThreadName = "Handover";
    // The window a later start shows when the running one does not answer,
    // and the notice of a start that cannot keep a second one out.
    static constexpr const char* kNoAnswerTitle = "SonoCraft does not answer";
    static constexpr const char* kUnguardedTitle = "A second SonoCraft could start";

    explicit SingleInstance(const juce::File& dataFolder);
    ~SingleInstance();

    // True when this process holds the folder's lock, or runs unguarded.
    bool isFirst() const { return first; }
    // No folder of the user's own could be had for the lock: a second start
    // on the folder would not be kept out.
    bool isUnguarded() const { return unguarded; }

    // The first start: each command line handed over arrives here, on the
    // message thread.
    void listen(std::function<void(const juce::String& commandLine)> onCommandLine);

    // A later start: gives the command line to the running one; false when
    // it could not be reached, or did not answer that it handled it, within
    // the time.
    static bool handOver(const juce::File& dataFolder, const juce::String& commandLine, int timeoutMs);

    // Where a start on a data folder takes the lock and the socket: the
    // user's runtime folder ($XDG_RUNTIME_DIR, else a folder only the user
    // can enter in the temporary folder, under the first of a few names that
    // is the user's own), under a name made from the folder's path. Empty
    // when there is no such folder.
    static juce::File lockFileFor(const juce::File& dataFolder);
    static juce::File socketFileFor(const juce::File& dataFolder);

private:
    class Listener;

    const juce::File dataFolder;
    juce::String lockPath;
    int lockFd = -1;
    bool first = false;
    bool unguarded = false;
    std::unique_ptr<Listener> listener;
};

}  // namespace app
