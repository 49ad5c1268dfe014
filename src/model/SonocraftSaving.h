#pragma once

#include "model/ProductStateList.h"
#include "model/SonocraftStoreIf.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace model {

// What a save did: stored, under which id, or why not.
struct SaveOutcome {
    bool saved = false;
    juce::String id;
    juce::String reason;  // for the user, when not saved
};

// Saving the SonoCraft edited in the current slot, and recording which
// stored SonoCraft a slot holds.
class SonocraftSaving {
public:
    static constexpr const char* kNothingEdited = "No SonoCraft is open in the editor.";
    static constexpr const char* kNotTheEditedUserSonocraft =
        "Only your own SonoCraft that is open in the editor can be overwritten.";
    static constexpr const char* kOtherLayout = "The SonoCraft was made for another pedal or effect.";
    static constexpr const char* kUnknownEffect = "The effect of this SonoCraft is not known.";
    static constexpr const char* kNotStored = "The library could not store it.";

    SonocraftSaving(ProductStateList& productStates, SonocraftStoreIf& store);

    // The current slot holds that SonoCraft now.
    void setCurrentSlotSonocraft(bool isUser, const juce::String& id);
    // Overwrites the library's selected record with the edited values, only
    // when it is the user SonoCraft loaded into the slot, for this product
    // and the same effect (so never a factory preset or another layout).
    SaveOutcome saveEditorChangesToCurrentSonocraft(uint32_t deviceVersionWord);
    // Stores the edited values as a new user SonoCraft and records it in the slot.
    SaveOutcome saveEditorChangesAsNewSonocraft(uint32_t deviceVersionWord, const juce::String& name);

private:
    ProductStateList& productStates;
    SonocraftStoreIf& store;
};

}  // namespace model
