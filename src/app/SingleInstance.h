#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

namespace app {

// One running application per data folder. The first start on a folder
// holds a lock on the folder itself for as long as it runs, and listens on a
// socket; a later start on the same folder, by whatever path and in whatever
// session, finds the lock taken, hands its command line over the socket and
// ends. A start on another folder runs alongside.
//
// The lock is the data folder's own: a flock on the folder opened for
// reading, so a read-only folder keeps the rule, there is no file in it to
// be removed or copied while it runs, and every name for the folder (a link,
// another mount of it) meets the same lock. The socket is in a folder only
// the user can enter, in a place no other user can change: the user's runtime
// folder ($XDG_RUNTIME_DIR), else a folder of the user's own in the temporary
// folder. Its name comes from the data folder's device and inode, and the
// running one notes its path in the data folder, so that a later start with
// another runtime or temporary folder finds it too.
class SingleInstance {
public:
    // The hand-over files of older versions, in the data folder.
    static constexpr const char* kOlderPipeName = "SonoCraft.pipe";
    // Where the running one listens, noted in the data folder when it can be written.
    static constexpr const char* kSocketNoteName = "SonoCraft.instance";
    // The running one's listening thread (short enough for the system to show it).
    static constexpr const char* kThreadName = "Handover";
    // The windows of a later start that cannot hand over: the running one
    // did not answer, or could not be reached at all; and the notice of a
    // start that could not lock its data folder.
    static constexpr const char* kNoAnswerTitle = "SonoCraft does not answer";
    static constexpr const char* kNotReachedTitle = "SonoCraft is already running";
    static constexpr const char* kUnguardedTitle = "A second SonoCraft could start";
    static constexpr const char* kNotNotedTitle = "A second SonoCraft may not find this one";

    explicit SingleInstance(const juce::File& dataFolder);
    ~SingleInstance();

    // True when this process holds the folder's lock, or runs unguarded.
    bool isFirst() const { return first; }
    // The data folder could not be locked: a second start on it would not be
    // kept out. getUnguardedReason says why.
    bool isUnguarded() const { return unguarded; }
    const juce::String& getUnguardedReason() const { return unguardedReason; }
    // Empty unless listen() could not note in the data folder where it
    // listens (a full disk): then, in words for the user, why and what follows.
    const juce::String& getNoteFailure() const { return noteFailure; }

    // The first start: each command line handed over arrives here, on the
    // message thread. Where no folder is fit for the socket, a later start
    // cannot reach this one, and is still kept out.
    void listen(std::function<void(const juce::String& commandLine)> onCommandLine);

    enum class Handover {
        taken,        // the running one answered that it handled the command line
        notAnswered,  // reached, but no answer came in time
        notReached    // no socket of the running one could be reached in time
    };
    // A later start: gives the command line to the running one.
    static Handover handOver(const juce::File& dataFolder, const juce::String& commandLine, int timeoutMs);

    // Where a first start on the data folder would listen now; empty when no
    // folder is fit for it.
    static juce::File socketFileFor(const juce::File& dataFolder);

private:
    class Listener;

    const juce::File dataFolder;
    int lockFd = -1;
    bool first = false;
    bool unguarded = false;
    juce::String unguardedReason;
    juce::String noteFailure;
    std::unique_ptr<Listener> listener;
};

}  // namespace app
