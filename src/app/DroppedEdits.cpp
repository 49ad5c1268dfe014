/*
 * Handles unsaved edits that a pedal may go on playing after the user has let them go. At the end
 * of a run it sends the stored preset to a connected pedal, or writes a line to standard error for
 * an unplugged one. During a run it shows a notice instead, under one shared title. The notice
 * texts come from static functions that depend only on their arguments, while their callers take
 * the product name and selector position from the model. No state is kept between calls.
 */
#include "app/DroppedEdits.h"

#include "app/ApplicationCore.h"

#include <cstdio>

namespace app {

namespace {
juce::String quoted(const juce::String& text) {
    return "\"" + text + "\"";
}

// The selector position that plays the current product's slot; 0 where no
// selector chooses among its slots.
int selectorPositionOf(const model::AppModel& model, int slotIndex) {
    const auto* state = model.getCurrentProductState();
    // Needs toggleSwitchMode 1 and at least two slots: slot index 2 then gives position 3. A
    // single slot, another mode or no current product gives 0.
    return state != nullptr && state->toggleSwitchMode == 1 && state->slots.size() >= 2 ? slotIndex + 1 : 0;
}
}  // namespace

DroppedEdits::DroppedEdits(ApplicationCore& coreToUse) : core(coreToUse) {}

juce::String DroppedEdits::productName(int productId) const {
    return core.getModel().getProductName(productId);
}

void DroppedEdits::putBackAsTheRunEnds() {
    auto& model = core.getModel();
    // With no loaded preset or no unsaved edits there is nothing to put back, so nothing is sent
    // or printed.
    const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    if (slot == nullptr || !slot->isLoaded || !slot->hasUnsavedEdits)
        return;
    const auto presetId = slot->loadedSonocraftId;
    if (model.isConnected()) {
        // Sent now: no flush timer runs after this.
        if (core.getSonocraftSender().putStoredPresetBack(presetId))
            core.getParameterFlush().flushChangedParameters();
        return;
    }
    const auto* state = model.getCurrentProductState();
    // The library may no longer hold the preset; the message then quotes its id in place of the
    // name.
    const auto stored = model.getStorage().getSonocraftById(presetId);
    const auto pedal = state != nullptr ? productName(static_cast<int>(state->productId)) : juce::String("the pedal");
    std::fprintf(stderr, "SonoCraft ended with changes to %s not saved: %s, unplugged, still holds them\n",
                 quoted(stored != nullptr ? stored->name : presetId).toRawUTF8(), pedal.toRawUTF8());
}

void DroppedEdits::tellKeptBySelectorSlot(int productId, int slotIndex, const juce::String& presetName) {
    auto& model = core.getModel();
    // Back on that slot, the pedal was sent its preset as stored.
    if (model.isConnected() && model.getConnectedProductId() == productId && model.getCurrentSlotIndex() == slotIndex)
        return;
    // Slot indexes count from 0 and positions from 1, so slot 0 is named as position 1. The
    // unplugged text names a position only where selectorPositionOf finds a selector.
    const auto text = model.isConnected()
                          ? selectorSlotText(productName(productId), presetName, slotIndex + 1)
                          : unpluggedText(productName(productId), presetName, selectorPositionOf(model, slotIndex));
    core.getMainContent().showNotice(kStillOnThePedalTitle, text);
}

void DroppedEdits::tellKeptByUnpluggedPedal(const juce::String& presetName) {
    const auto& model = core.getModel();
    const auto* state = model.getCurrentProductState();
    // Without a current product there is no pedal to name, so no notice appears.
    if (state != nullptr)
        core.getMainContent().showNotice(kStillOnThePedalTitle,
                                         unpluggedText(productName(static_cast<int>(state->productId)), presetName,
                                                       selectorPositionOf(model, model.getCurrentSlotIndex())));
}

juce::String DroppedEdits::selectorSlotText(const juce::String& productName, const juce::String& presetName,
                                            int selectorPosition) {
    const auto position = juce::String(selectorPosition);
    return productName + " still holds the changes you dropped to " + quoted(presetName) + " at selector position " +
           position + ", which it has left: SonoCraft cannot reach them there.\nTurn the selector back to " + position +
           " while SonoCraft runs, and the pedal gets " + quoted(presetName) + " as stored.";
}

juce::String DroppedEdits::unpluggedText(const juce::String& productName, const juce::String& presetName,
                                         int selectorPosition) {
    // Position 2 inserts " at selector position 2" after the preset name; 0 inserts nothing and
    // the sentence ends there.
    const auto where =
        selectorPosition > 0 ? " at selector position " + juce::String(selectorPosition) : juce::String();
    return productName + " is unplugged and still holds the changes you dropped to " + quoted(presetName) + where +
           ".\nPlugged in again while SonoCraft runs, it gets the SonoCraft the window shows.";
}

}  // namespace app
