#pragma once

#include "model/ModifierModel.h"
#include "model/ProductStateList.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace app {

// What the pedal was last sent of the edited SonoCraft: references to the
// live parameter lists and modifiers in the model, and copies of their values
// as they were last sent. The live parameter flush compares the two.
//
// Guarded by the application's `appLock` (every operation takes it; it is
// re-entrant). The references stay valid until the model rebuilds the
// presets of the product state, and every path that does so calls
// rebuildChangeTracking afterwards.
class ChangeTracking {
public:
    // One tracked parameter list and where it lives: the slot its requests
    // are addressed to and the section the list belongs to.
    struct LiveList {
        juce::Array<model::ParameterValue>* parameters = nullptr;
        int slot = -1;
        int section = -1;
    };

    // The modifiers of one slot: live ones are the model's, sent ones are
    // copies owned here (their addresses stay fixed while listed).
    struct SlotModifiers {
        std::vector<model::ModifierModel*> live;
        juce::OwnedArray<model::ModifierModel> sent;
    };

    ChangeTracking(juce::CriticalSection& appLock, model::ProductStateList& productStates);

    // The connected product: a multi-effect product tracks only its current
    // slot (in modifier entry 0); any other product every slot.
    void setConnectedProduct(int productId);
    bool tracksCurrentSlotOnly() const;

    // Empty modifier entries, one per slot.
    void resetModifierEntries(int slotCount);
    void rebuildChangeTracking(model::ProductState& state);
    void snapshotSentValues();
    void snapshotSlotModifiers(int slot);
    // Copies one section's live values into the sent values, so a change the
    // pedal reported itself is not sent back.
    void refreshSentSectionValues(model::ProductState& state, int slot, int section);

    // For the flush (appLock held).
    const std::vector<LiveList>& getLiveParameterLists() const { return liveParameterLists; }
    juce::Array<model::ParameterValue>& getSentParameterValues() { return sentParameterValues; }
    // The modifier entry of a slot; null when there is none.
    SlotModifiers* getSlotModifiers(int slot);
    static model::ModifierModel* findLiveModifier(const SlotModifiers& list, const juce::String& name);
    static model::ModifierModel* findSentModifier(const SlotModifiers& list, const juce::String& name);

private:
    void trackSlot(model::SlotPresetModel& slot, int slotIndex, int entry);

    juce::CriticalSection& appLock;
    model::ProductStateList& productStates;
    int connectedProductId = 0;

    juce::Array<model::ParameterValue> sentParameterValues;
    std::vector<LiveList> liveParameterLists;
    std::vector<SlotModifiers> modifierEntries;
};

}  // namespace app
