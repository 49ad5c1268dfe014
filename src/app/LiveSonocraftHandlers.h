#pragma once

#include "framework/datamodel/LiveSonocraft.h"
#include "framework/datamodel/LiveSonocraftLayer.h"

#include <juce_core/juce_core.h>

namespace app {

class ApplicationCore;

// Brings the edited SonoCraft, the knob readings and the board slots in line
// with what a command-protocol pedal reports about its slots, and retakes the
// change-tracking snapshot so that the flush does not send it back.
// Message thread only.
class LiveSonocraftHandlers {
public:
    explicit LiveSonocraftHandlers(ApplicationCore& core);

    void registerHandlers();

    void onLiveEffectLayerUpdate(int slotNumber, const framework::datamodel::LiveSonocraftLayer& layer);
    void onLiveModifierLayerUpdate(int slotNumber, const framework::datamodel::LiveSonocraftLayer& layer);
    void onLiveSonocraftReceived(const framework::datamodel::LiveSonocraft& live);
    void onAssignedSonocraftUpdateRequest(int boardNumber, int slotIndex, const juce::String& id);
    void onCurrentBoardAndSlot(int boardIndex, int slotIndex);

private:
    // Reloads the edited SonoCraft with the flush held back; true when it loaded.
    bool loadForEditing(const juce::String& id);

    ApplicationCore& core;
};

}  // namespace app
