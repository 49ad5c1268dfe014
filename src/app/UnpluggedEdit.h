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
// for saving. An edit the user leaves while the pedal is away (saved or
// dropped for another choice) is over: the pedal plugged in again plays what
// the window shows instead. Message thread only.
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
    // The user left the kept edit for another choice, saved or dropped;
    // `slotPresetId` is the preset its slot holds now, as stored.
    void editLeft(const juce::String& slotPresetId);

    bool isKept() const { return kept.has_value(); }

private:
    struct Kept {
        int productId = -1;
        int slotIndex = -1;
        juce::String sonocraftId;
        bool idIs32Chars = false;
        bool isUser = false;
        bool unsaved = false;
        // Set once the user left the edit: the slot's preset as stored then.
        juce::String leftFor;
    };

    // After a connection: the pedal gets the preset the window shows where it
    // can play it, else the slot's preset as stored.
    void sendShownPreset(const Kept& edit, int productId);

    ApplicationCore& core;
    std::optional<Kept> kept;
    // The unsaved edits taken aside in case the pedal cannot take them.
    std::optional<PedalTakeover> takeover;
};

}  // namespace app
