#pragma once

#include <juce_core/juce_core.h>

namespace support::shell {

// A temporary folder and a runtime folder (TMPDIR, XDG_RUNTIME_DIR) for one
// run of the application, in a folder of their own in `parent` (the caller's
// temporary folder unless given): what the run leaves there when it is ended
// by force, which no handler of its own can clear (its simulated
// pedalboards' databases, the socket it listens on), goes with them once it
// has ended.
class SessionFolders {
public:
    explicit SessionFolders(const juce::File& parent = juce::File::getSpecialLocation(juce::File::tempDirectory));
    // Removes both, with everything in them: after the run has ended.
    ~SessionFolders();

    SessionFolders(const SessionFolders&) = delete;
    SessionFolders& operator=(const SessionFolders&) = delete;

    const juce::File& temporaryFolder() const { return temporary; }
    const juce::File& runtimeFolder() const { return runtime; }
    // The variables that give a process these folders.
    juce::StringPairArray environment() const;

private:
    juce::File root;
    juce::File temporary;
    juce::File runtime;
};

}  // namespace support::shell
