#pragma once

#include "app/PedalTakeover.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace app {

class ApplicationCore;

// An edit open in the editor when its pedal is unplugged stays there: its
// slot stays current, so the user can go on with it and save it. The same
// product plugged in again (on the legacy protocol, where the slot's values
// are what the pedal plays) gets it back into its slot and played; a pedal
// that cannot take it closes the editor and has its unsaved edits offered
// for saving. Message thread only.
class UnpluggedEdit {
public:
    explicit UnpluggedEdit(ApplicationCore& core);

    // Before the disconnection clears the connection's state: true when the
    // editor keeps the edit it shows.
    bool keepOnUnplug();
    // Before a pedal that connects becomes the model's: takes what the kept
    // slot holds now (a save while unplugged may have changed it).
    void beforeConnection();
    // Once the connection is set up.
    void afterConnection(int productId);

    bool isKept() const { return kept.has_value(); }

private:
    struct Kept {
        int productId = -1;
        int slotIndex = -1;
        juce::String sonocraftId;
        bool idIs32Chars = false;
        bool isUser = false;
        bool unsaved = false;
    };

    ApplicationCore& core;
    std::optional<Kept> kept;
    // The unsaved edits taken aside in case the pedal cannot take them.
    std::optional<PedalTakeover> takeover;
};

}  // namespace app
