/*
 * Looks for each opener name through the folders of the PATH and runs the first file found for it,
 * until one counts as having shown the address. open() reads the PATH on the caller's thread and
 * leaves the blocking search to a launched thread; a failure comes back to the message thread
 * through notOpened.
 */
#include "ui/dialogs/AddressOpener.h"

#include <juce_events/juce_events.h>

namespace ui {

juce::StringArray AddressOpener::openerNames() {
    return {"xdg-open", "x-www-browser",    "sensible-browser", "firefox",
            "chromium", "chromium-browser", "google-chrome"};
}

bool AddressOpener::tryOpeners(const juce::String& address, const juce::String& path, int waitMs) {
    for (const auto& name : openerNames()) {
        for (const auto& folder : juce::StringArray::fromTokens(path, ":", {})) {
            // A relative or empty PATH entry gives an empty File, which the next test skips.
            const juce::File program =
                juce::File::isAbsolutePath(folder) ? juce::File(folder).getChildFile(name) : juce::File();
            if (program == juce::File() || !program.existsAsFile())
                continue;
            juce::ChildProcess opener;
            // Its output goes nowhere: nothing reads it once this returns.
            if (!opener.start(juce::StringArray{program.getFullPathName(), address}, 0))
                break;
            // An opener still running after waitMs counts as success; one that ended in time must
            // have returned 0.
            if (!opener.waitForProcessToFinish(waitMs) || opener.getExitCode() == 0)
                return true;
            break;  // this one failed: the next name
        }
    }
    return false;
}

void AddressOpener::open(const juce::URL& address, std::function<void()> notOpened) {
    const auto text = address.toString(true);
    const auto path = juce::SystemStats::getEnvironmentVariable("PATH", "/usr/local/bin:/usr/bin:/bin");
    juce::Thread::launch([text, path, notOpened = std::move(notOpened)] {
        if (!tryOpeners(text, path, kOpenerWaitMs) && notOpened)
            juce::MessageManager::callAsync(notOpened);
    });
}

}  // namespace ui
