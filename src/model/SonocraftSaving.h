#pragma once

#include "model/ProductStateList.h"
#include "model/SonocraftStoreIf.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace model {

// Saving the SonoCraft edited in the current slot, and recording which
// stored SonoCraft a slot holds.
class SonocraftSaving {
public:
    SonocraftSaving(ProductStateList& productStates, SonocraftStoreIf& store);

    // The current slot holds that SonoCraft now.
    void setCurrentSlotSonocraft(bool isUser, const juce::String& id);
    // Overwrites the library's selected record with the edited values, only
    // when it is the user SonoCraft loaded into the slot, for this product
    // and the same effect (so never a factory preset or another layout).
    bool saveEditorChangesToCurrentSonocraft(uint32_t deviceVersionWord);
    // Stores the edited values as a new user SonoCraft and records it in the
    // slot; its id comes back through newId.
    bool saveEditorChangesAsNewSonocraft(uint32_t deviceVersionWord, const juce::String& name, juce::String& newId);

private:
    ProductStateList& productStates;
    SonocraftStoreIf& store;
};

}  // namespace model
