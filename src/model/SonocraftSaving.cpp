/*
 * Saves the current slot's edits to the store, either over the loaded user SonoCraft, as a new
 * one, or by way of a KeptEdits snapshot that can be saved later without the slot. Each path makes
 * its checks before calling the store, so a refused save leaves both store and slot as they were.
 * The slot's unsaved mark is cleared only once the store reports success. saveKeptEdits works from
 * the snapshot alone and leaves the slot's mark untouched.
 */
#include "model/SonocraftSaving.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "conversion/ParsedSonocraftData.h"
#include "model/PresetImage.h"

namespace model {

namespace {

constexpr int kUserIdLength = 32;

// The product whose slot holds the edit: the connected one, or the one last
// connected when its pedal was unplugged with the edit open.
int ownProductId(const SlotPresetModel& slot) {
    // A slot without an owner gives -1 as its product id.
    return slot.owner != nullptr ? static_cast<int>(slot.owner->productId) : -1;
}

}  // namespace

SonocraftSaving::SonocraftSaving(ProductStateList& states, SonocraftStoreIf& sonocraftStore)
    : productStates(states), store(sonocraftStore) {}

void SonocraftSaving::setCurrentSlotSonocraft(bool isUser, const juce::String& id) {
    // Does nothing without a current slot. Otherwise it also clears the unsaved mark through
    // setLoadedSonocraft, so the edits must already be stored or replaced.
    if (auto* slot = productStates.getCurrentSlotPresetModel())
        slot->setLoadedSonocraft(id, true, id.length() == kUserIdLength, isUser);
}

SaveOutcome SonocraftSaving::saveEditorChangesToCurrentSonocraft(uint32_t deviceVersionWord) {
    SaveOutcome outcome;
    auto* slot = productStates.getCurrentSlotPresetModel();
    // Null when there is no slot, when nothing is loaded, or when the store returns no record; all
    // three end as kNothingEdited.
    const auto record = slot != nullptr && slot->isLoaded ? store.getSonocraftById(slot->loadedSonocraftId) : nullptr;
    if (record == nullptr) {
        outcome.reason = kNothingEdited;
        return outcome;
    }
    // Preset words are matched to parameters by position, so overwriting needs the same product
    // and the same effect. The result is tested after the user check: a non-user record with
    // another layout reports kNotTheEditedUserSonocraft.
    const bool sameLayout = slot->owner != nullptr && record->modelId == static_cast<int>(slot->owner->productId) &&
                            conversion::getSonocraftEffectTypeName(*record) == slot->getCurrentEffectName();
    if (!record->isUser || record->name.isEmpty()) {
        outcome.reason = kNotTheEditedUserSonocraft;
        return outcome;
    }
    if (!sameLayout) {
        outcome.reason = kOtherLayout;
        return outcome;
    }
    // The record's own id, name and description are passed back, so this save replaces only the
    // data.
    const auto stored = store.updateSonocraft(
        record->id, record->name, makeSonocraftDataBlock(*slot, deviceVersionWord, record->name), record->description);
    outcome.reason = stored.describe();
    // After a failed store the edits stay marked as unsaved, and the outcome carries the store's
    // reason without an id.
    if (stored.isStored()) {
        slot->hasUnsavedEdits = false;
        outcome.saved = stored.isStored();
        outcome.id = record->id;
    }
    return outcome;
}

SaveOutcome SonocraftSaving::saveEditorChangesAsNewSonocraft(uint32_t deviceVersionWord, const juce::String& name) {
    SaveOutcome outcome;
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr) {
        outcome.reason = kNothingEdited;
        return outcome;
    }
    const juce::String effectName = slot->getCurrentEffectName();
    const auto* effectType = catalogue::effects::findEffectType(effectName.toStdString());
    // The new record needs a positive effect type id, so an unnamed or unlisted effect is refused
    // before the store is called.
    if (effectName.isEmpty() || effectType == nullptr || effectType->effectTypeId <= 0) {
        outcome.reason = kUnknownEffect;
        return outcome;
    }
    juce::String id;
    const auto stored = store.createUserSonocraft(name, id, makeSonocraftDataBlock(*slot, deviceVersionWord, name),
                                                  ownProductId(*slot), effectType->effectTypeId, effectName, {});
    if (!stored.isStored()) {
        outcome.reason = stored.describe();
        return outcome;
    }
    // The slot now refers to the new SonoCraft, so a following saveEditorChangesToCurrentSonocraft
    // writes to it and not to the one it came from. This also clears the unsaved mark.
    setCurrentSlotSonocraft(true, id);
    outcome.saved = stored.isStored();
    outcome.id = id;
    return outcome;
}

// Copies all that a later save needs, so the slot may change afterwards. Non-user SonoCrafts are
// kept too; saveKeptEdits then asks for a new name.
std::optional<KeptEdits> SonocraftSaving::keepUnsavedEdits(uint32_t deviceVersionWord) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr || !slot->isLoaded || !slot->hasUnsavedEdits)
        return std::nullopt;
    const auto record = store.getSonocraftById(slot->loadedSonocraftId);
    const auto* effectType = catalogue::effects::findEffectType(slot->getCurrentEffectName().toStdString());
    if (record == nullptr || effectType == nullptr)
        return std::nullopt;
    KeptEdits kept;
    kept.sonocraftId = record->id;
    kept.name = record->name;
    kept.description = record->description;
    kept.isUser = record->isUser;
    kept.productId = ownProductId(*slot);
    kept.effectTypeId = effectType->effectTypeId;
    kept.effectName = slot->getCurrentEffectName();
    // Built with the record's present name, which saveKeptEdits replaces inside the data when a
    // new name is given.
    kept.data = makeSonocraftDataBlock(*slot, deviceVersionWord, record->name);
    return kept;
}

SaveOutcome SonocraftSaving::saveKeptEdits(const KeptEdits& kept, const juce::String& newName) {
    SaveOutcome outcome;
    // An empty newName means overwriting the original, which is allowed only for a user SonoCraft.
    if (newName.isEmpty() && !kept.isUser) {
        outcome.reason = kNotTheEditedUserSonocraft;
        return outcome;
    }
    // A new SonoCraft gets its id from the store.
    juce::String id = newName.isEmpty() ? kept.sonocraftId : juce::String();
    // The image carries its name: a new one goes in.
    const auto stored = newName.isEmpty() ? store.updateSonocraft(id, kept.name, kept.data, kept.description)
                                          : store.createUserSonocraft(
                                                newName, id, catalogue::effects::withPresetName(kept.data, newName),
                                                kept.productId, kept.effectTypeId, kept.effectName, {});
    outcome.saved = stored.isStored();
    outcome.reason = stored.describe();
    // The id is reported only on success: the original's after an overwrite, the new one after a
    // create.
    if (outcome.saved)
        outcome.id = id;
    return outcome;
}

}  // namespace model
