#include "model/SonocraftSaving.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "conversion/ParsedSonocraftData.h"
#include "model/PresetImage.h"

namespace model {

namespace {

constexpr int kUserIdLength = 32;

}  // namespace

SonocraftSaving::SonocraftSaving(ProductStateList& states, SonocraftStoreIf& sonocraftStore)
    : productStates(states), store(sonocraftStore) {}

void SonocraftSaving::setCurrentSlotSonocraft(bool isUser, const juce::String& id) {
    if (auto* slot = productStates.getCurrentSlotPresetModel())
        slot->setLoadedSonocraft(id, true, id.length() == kUserIdLength, isUser);
}

bool SonocraftSaving::saveEditorChangesToCurrentSonocraft(uint32_t deviceVersionWord) {
    const auto record = store.getCurrentSonocraft();
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (record == nullptr || slot == nullptr || record->name.isEmpty())
        return false;
    const bool sameSonocraft = record->isUser && record->id.isNotEmpty() && record->id == slot->loadedSonocraftId;
    const bool sameLayout = slot->owner != nullptr && record->modelId == static_cast<int>(slot->owner->productId) &&
                            conversion::getSonocraftEffectTypeName(*record) == slot->getCurrentEffectName();
    if (!sameSonocraft || !sameLayout)
        return false;
    if (!store.updateSonocraft(record->id, record->name, makeSonocraftDataBlock(*slot, deviceVersionWord, record->name),
                               record->description))
        return false;
    productStates.getCurrentSlotPresetModel()->hasUnsavedEdits = false;
    return true;
}

bool SonocraftSaving::saveEditorChangesAsNewSonocraft(uint32_t deviceVersionWord, const juce::String& name,
                                                      juce::String& newId) {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr)
        return false;
    const juce::String effectName = slot->getCurrentEffectName();
    const auto* effectType = catalogue::effects::findEffectType(effectName.toStdString());
    if (effectName.isEmpty() || effectType == nullptr || effectType->effectTypeId <= 0)
        return false;
    juce::String id;
    if (!store.createUserSonocraft(name, id, makeSonocraftDataBlock(*slot, deviceVersionWord, name),
                                   productStates.getConnectedProductId(), effectType->effectTypeId, effectName, {}))
        return false;
    setCurrentSlotSonocraft(true, id);
    newId = id;
    return true;
}

}  // namespace model
