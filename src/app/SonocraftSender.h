#pragma once

#include "app/PedalSenderIf.h"
#include "appdatabase/BE_Sonocraft.h"
#include "device/sysex/ByteArray.h"

#include <juce_events/juce_events.h>

namespace app {

class ApplicationCore;

// Puts SonoCrafts on the connected pedal: the library's load into the
// current slot, the store into the pedal's own memory (and the current board
// slot), a copied SonoCraft for a legacy pedal that keeps named presets, and
// single product settings. Message thread only.
class SonocraftSender {
public:
    // What a store into a pedalboard that has not told its board says.
    static constexpr const char* kNotStoredTitle = "SonoCraft not stored";
    static constexpr const char* kNoCurrentBoardText =
        "The pedal has not told which board it plays.\n"
        "Nothing was stored: choose a board on the pedal first.";

    SonocraftSender(ApplicationCore& core, PedalSenderIf& sender);

    // Adds the handlers of the load, store, copy and setting messages to the core.
    void registerHandlers();

    void sendPresetToPedal();
    // Puts the stored SonoCraft the current slot holds on the pedal, as the
    // slot holds it, without showing anything.
    void sendSlotPreset(const appdatabase::BE_Sonocraft& sonocraft);
    void storeSonocraftToTarget();
    void sendSettingToProduct(const juce::String& key, const juce::String& value);
    void sendSonocraftByIdLegacy(const juce::String& id);
    void sendSonocraftToPedalLegacy(const appdatabase::BE_Sonocraft::Ptr& sonocraft);
    void sendAssignedSonocraftUpdate(const juce::String& id, int boardIndex, int slotIndex);

private:
    void requestFullParameterResend();
    void sendLegacyPresetSelect(const appdatabase::BE_Sonocraft& sonocraft);
    void storeCurrentSonocraftToPedal();
    void sendCommandProtocolLoad(const appdatabase::BE_Sonocraft& sonocraft);
    // The current slot's edited values as a preset image under that name; empty without a slot.
    device::ByteArray buildCurrentSlotImage(const juce::String& name);
    // Queues a finished 0x02 frame whole or in chunks as the product asks.
    void queuePresetPayload(const device::ByteArray& payload);

    ApplicationCore& core;
    PedalSenderIf& sender;
};

}  // namespace app
