#pragma once

#include "app/PedalSenderIf.h"
#include "app/SlotStore.h"
#include "appdatabase/BE_Sonocraft.h"
#include "device/sysex/ByteArray.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <optional>

namespace app {

class ApplicationCore;

// Puts SonoCrafts on the connected pedal: the library's load into the
// current slot, the store into the pedal's own memory (and the current board
// slot), a copied SonoCraft for a legacy pedal that keeps named presets, and
// single product settings. A store into a pedalboard's slot asks first when
// the slot holds another preset, and the slot changes in the window only
// once the pedal has confirmed it. Message thread only.
class SonocraftSender {
public:
    // What a store into a pedalboard that has not told its board says.
    static constexpr const char* kNotStoredTitle = "SonoCraft not stored";
    // What a store the pedal has not answered in time, or before it was unplugged, says.
    static constexpr const char* kNotConfirmedTitle = "SonoCraft not confirmed";
    // What a late answer that the pedal stored the preset says.
    static constexpr const char* kStoredAfterAllTitle = "SonoCraft stored after all";
    static constexpr const char* kNoCurrentBoardText =
        "The pedal has not told which board it plays.\n"
        "Nothing was stored: choose a board on the pedal first.";
    static constexpr const char* kStoreBusyText =
        "The pedal has not answered the last store yet.\n"
        "Nothing was stored: store again once it has.";
    // How long a pedal has to answer a store, as long as for its first
    // answers after a connection.
    static constexpr int kStoreAnswerLimitMs = 4000;
    // How long the window waits for the pedal's word on a store, a late
    // answer included, before it takes clicks again; and how often the
    // shade counts the seconds down.
    static constexpr int kStoreWaitLimitMs = 15000;
    static constexpr int kStoreWaitTickMs = 1000;

    SonocraftSender(ApplicationCore& core, PedalSenderIf& sender);

    // Adds the handlers of the load, store, copy and setting messages to the core.
    void registerHandlers();

    void sendPresetToPedal();
    // Puts the stored SonoCraft the current slot holds on the pedal, as the
    // slot holds it, without showing anything.
    void sendSlotPreset(const appdatabase::BE_Sonocraft& sonocraft);
    // Edits of the current slot were dropped: the slot goes back to the
    // stored preset they were made on, in the window's model and on the
    // pedal, and the library keeps what it has selected. False when the
    // library holds no such preset.
    bool putStoredPresetBack(const juce::String& presetId);
    void storeSonocraftToTarget();
    void sendSettingToProduct(const juce::String& key, const juce::String& value);
    void sendSonocraftByIdLegacy(const juce::String& id);
    void sendSonocraftToPedalLegacy(const appdatabase::BE_Sonocraft::Ptr& sonocraft);
    // The request sent; its session id, 0 when nothing was sent.
    uint32_t sendAssignedSonocraftUpdate(const juce::String& id, int boardIndex, int slotIndex);

    // The pedal's answers to a store into a slot.
    void onPresetWriteAnswered(uint32_t sessionId, int32_t resultCode);
    void onSlotAssignmentAnswered(uint32_t sessionId, int32_t resultCode);
    // An older pedalboard reports the preset of the slot it plays. True when
    // the report answers the store awaiting it (the report is then no new
    // choice on the pedal); false otherwise.
    bool takeSlotReport(const juce::String& boardId, int slot, const juce::String& presetId);
    // One more second of the wait for the pedal's word: the shade counts
    // down; once the time for the answer is up the user is told that the
    // store is not confirmed, and once the wait's limit is reached the window
    // takes clicks again.
    void onStoreWaitTick();
    // The pedal is gone: an unanswered store is told as cut short.
    void onPedalGone();
    bool isStoreAwaitingAnswer() const { return pendingStore.has_value(); }
    // The window no longer waits for the answer of the store it still
    // awaits: the pedal is silent, its command handler's waits hold no page.
    bool hasStoppedWaitingForAnswer() const { return pendingStore.has_value() && !pendingStore->holdsWindow; }

private:
    void requestFullParameterResend();
    void sendLegacyPresetSelect(const appdatabase::BE_Sonocraft& sonocraft);
    // Writes the current SonoCraft into the pedal's memory; false when nothing went out.
    bool storeCurrentSonocraftToPedal();
    // The preset write of a command-protocol pedal; its session id.
    uint32_t writePresetToCommandProtocolPedal(const appdatabase::BE_Sonocraft& sonocraft);
    // The preset data for an older pedal, into the slot it plays; false when nothing went out.
    bool sendPresetDataToLegacyPedal(const appdatabase::BE_Sonocraft::Ptr& sonocraft);
    // Stores into the slot the pedalboard plays, once the user agreed where it holds another preset.
    void storeIntoPlayedSlot(SlotStore store);
    // The store the user agreed to still goes where the pedal plays, with the same preset.
    bool isStillPlayedSlot(const SlotStore& store);
    // The user's answer to the question before a stored preset is replaced.
    void onReplaceAnswered(const SlotStore& store, bool replace);
    // The place the pedal plays now, in the user's words.
    juce::String describePlayedPlace(const juce::String& boardId, int slot) const;
    void awaitAnswer(SlotStore::Awaiting awaiting, uint32_t sessionId);
    // The window takes no click from now until the pedal's word, or the
    // wait's limit: a click in between would be about a slot and a library
    // row whose outcome is not known yet.
    void holdWindow();
    void showWait();
    // The wait is over: with the store's end, or at its limit.
    void releaseWindow();
    void confirmStore();
    void refuseStore(const juce::String& reason);
    void leaveStoreUnconfirmed(const juce::String& reason);
    // How the store ended, in place of the notice that it was not confirmed
    // where that one was shown: it no longer holds.
    void tellOutcome(const SlotStore& store, const juce::String& title, const juce::String& text);
    // The name of the preset a slot of the played board holds, from the board
    // list, or from the pedal's report of its played slot while the boards
    // have not come; empty for an empty slot.
    juce::String presetIdInPlayedSlot(int boardIndex, int slot) const;
    juce::String presetName(const juce::String& id) const;
    void sendCommandProtocolLoad(const appdatabase::BE_Sonocraft& sonocraft);
    // The current slot's edited values as a preset image under that name; empty without a slot.
    device::ByteArray buildCurrentSlotImage(const juce::String& name);
    // Queues a finished 0x02 frame whole or in chunks as the product asks.
    void queuePresetPayload(const device::ByteArray& payload);

    ApplicationCore& core;
    PedalSenderIf& sender;
    std::optional<SlotStore> pendingStore;
    // What an older pedalboard last reported of the slot it plays.
    struct SlotReport {
        juce::String boardId;
        int slot = -1;
        juce::String presetId;
    };
    SlotReport lastSlotReport;
    // Answers the user gives later reach the sender only while it lives.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace app
