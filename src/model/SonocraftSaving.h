#pragma once

#include "model/ProductStateList.h"
#include "model/SonocraftStoreIf.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

namespace model {

// What a save did: stored, under which id, or why not.
struct [[nodiscard]] SaveOutcome {
    bool saved = false;
    juce::String id;
    juce::String reason;  // for the user, when not saved
};

// The edits of the current slot, taken before the pedal replaces them with
// another preset: what saving them later needs.
struct KeptEdits {
    juce::String sonocraftId;
    juce::String name;
    juce::String description;
    bool isUser = false;
    int productId = 0;
    int effectTypeId = 0;
    juce::String effectName;
    juce::MemoryBlock data;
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

    SonocraftSaving(ProductStateList& productStates, SonocraftStoreIf& store);

    // The current slot holds that SonoCraft now.
    void setCurrentSlotSonocraft(bool isUser, const juce::String& id);
    // Overwrites the record loaded into the slot with the edited values,
    // whatever the library has selected since, only when it is a user
    // SonoCraft of this product and the same effect (so never a factory
    // preset or another layout).
    SaveOutcome saveEditorChangesToCurrentSonocraft(uint32_t deviceVersionWord);
    // Stores the edited values as a new user SonoCraft and records it in the slot.
    SaveOutcome saveEditorChangesAsNewSonocraft(uint32_t deviceVersionWord, const juce::String& name);

    // The current slot's edits when it has some that are not saved.
    std::optional<KeptEdits> keepUnsavedEdits(uint32_t deviceVersionWord) const;
    // Stores kept edits over their own user SonoCraft (no new name), or as a
    // new user SonoCraft under the new name; the slots are left as they are.
    SaveOutcome saveKeptEdits(const KeptEdits& kept, const juce::String& newName);

private:
    ProductStateList& productStates;
    SonocraftStoreIf& store;
};

}  // namespace model
