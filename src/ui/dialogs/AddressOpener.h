#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace ui {

// Opens a web address in the desktop's browser. The toolkit's own launch
// reports success as soon as a shell has started, even when no browser is
// installed; here each opener found on the PATH is run in turn on a thread of
// its own, and when none is found or every one fails, `notOpened` is called
// on the message thread so the window can give the address to the user.
class AddressOpener {
public:
    // The programs tried, in order.
    static juce::StringArray openerNames();
    // How long an opener may run before it counts as showing the address:
    // some wait for the browser they started.
    static constexpr int kOpenerWaitMs = 5000;

    static void open(const juce::URL& address, std::function<void()> notOpened);

    // Runs the openers found on `path` (the PATH's folders) with the address;
    // true once one runs on or ends well. Blocks; for the opening thread and tests.
    static bool tryOpeners(const juce::String& address, const juce::String& path, int waitMs);
};

}  // namespace ui
