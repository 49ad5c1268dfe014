#pragma once

#include "device/appcommands/LiveSonocraftLayerMessage.h"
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

    // A live edit of the current slot: its effect values or its knob readings.
    void onLiveLayerUpdate(const device::LiveSonocraftLayerMessage& event);
    void onLiveSonocraftReceived(const framework::datamodel::LiveSonocraft& live);
    void onAssignedSonocraftUpdateRequest(int boardNumber, int slotIndex, const juce::String& id);
    void onCurrentBoardAndSlot(int boardIndex, int slotIndex);

private:
    void applyEffectSections(int slotNumber, const framework::datamodel::LiveSonocraftLayer& layer);
    // The readings are only stored: the next knob report applies them.
    void storeKnobReadings(const framework::datamodel::LiveSonocraftLayer& layer);

    ApplicationCore& core;
};

}  // namespace app
