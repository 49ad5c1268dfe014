#pragma once

#include "app/PedalSenderIf.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace app {

class ApplicationCore;

// Keeps the edited SonoCraft equal to the library's selection: a selection or
// a successful save reloads it, and deleting a user SonoCraft tells the pedal
// and clears the editor when it showed that one. Message thread only.
class LibraryEventHandlers {
public:
    LibraryEventHandlers(ApplicationCore& core, PedalSenderIf& sender);

    void registerHandlers();

    // Loads the SonoCraft into the editor with the flush held back, so the
    // loaded values are not sent back to the pedal; `whileHeld` follows a
    // load that succeeded, before the flush's snapshot, so what it changes is
    // not sent either. Loaded or not, the flush goes on afterwards. True when
    // it loaded.
    static bool reloadEditedSonocraft(ApplicationCore& core, const juce::String& id,
                                      const std::function<void()>& whileHeld = {});

    void onSelectedSonocraftChanged(const juce::String& id);
    void onSavingUserSonocraftSucceeded(const juce::String& id);
    void onUserSonocraftDeleted(bool deleted, const juce::String& id);

private:
    ApplicationCore& core;
    PedalSenderIf& sender;
};

}  // namespace app
