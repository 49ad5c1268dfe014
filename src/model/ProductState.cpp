/*
 * Builds the running state of a product from its catalogue definition: texts, flags, empty boards,
 * the status decoder and one preset model for each slot. The constructor copies what it needs and
 * creates the slots last, as each is handed this state. Where one effect serves several slots, the
 * sections are renamed so that their numbers tell the slots apart.
 */
#include "model/ProductState.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "model/HardwareStatusParserFactory.h"

namespace model {

namespace {

juce::String textOf(const std::string& text) {
    return juce::String::fromUTF8(text.c_str());
}

// The effect type whose sections a multi-slot single-effect product numbers
// per slot: every section name ends in '1'. Null for any other product.
const catalogue::effects::EffectTypeDefinition* findPerSlotEffect(
    const catalogue::products::ProductModelDefinition& definition) {
    // The renaming applies only with at least two slots and exactly one effect type.
    if (definition.slotCount <= 1 || definition.effectTypeNames.size() != 1)
        return nullptr;
    const auto* effectType = catalogue::effects::findEffectType(definition.effectTypeNames.front());
    if (effectType == nullptr)
        return nullptr;
    // One section name without the final '1' rules the whole effect out. It also means that
    // createSlots can cut the last character of each name without meeting an empty one.
    for (const auto& section : effectType->sections)
        if (section.name.empty() || section.name.back() != '1')
            return nullptr;
    return effectType;
}

}  // namespace

ProductState::ProductState(const catalogue::products::ProductModelDefinition& definition)
    : productId(static_cast<uint32_t>(definition.productId)),
      modelName(textOf(definition.modelName)),
      productName(textOf(definition.productName)),
      shortCode(textOf(definition.code)) {
    if (!definition.downloadPageUrl.empty())
        productUrl = juce::URL(textOf(definition.downloadPageUrl));

    // All three conditions must hold. Otherwise isBoardProduct stays false, both counts stay -1
    // and resetBoards creates nothing.
    if (definition.hasBoards && definition.boardCount > 0 && definition.slotsPerBoard > 0) {
        isBoardProduct = true;
        slotsPerBoard = definition.slotsPerBoard;
        boardCount = definition.boardCount;
        resetBoards();
    }

    presetNumberCount = definition.presetSlotCount;
    // The numbers are taken over only when the list is as long as the stated count. On a mismatch
    // presetNumbers stays empty, so getSinglePresetNumber gives -1.
    if (presetNumberCount != -1 && static_cast<size_t>(presetNumberCount) == definition.presetNumbers.size())
        for (const int32_t number : definition.presetNumbers)
            presetNumbers.add(number);

    appliesKnobChanges = definition.appliesKnobPositions;
    editorAvailable = definition.hasEditor;
    hasExpressionPedal = definition.hasExpressionPedal;
    showsProductSettingsTab = definition.hasDipSwitches;
    sendsSonocraftTexts = definition.hasNamedDevicePresets;
    sendsSerialNumberAsText = definition.sendsAsyncData;
    versionWordIsPacked = definition.threePartFirmwareVersion;
    needsConnection = definition.sonocraftNeedsConnection;
    toggleSwitchMode = definition.toggleSwitchRole;

    if (!definition.statusParserClassName.empty())
        statusParser = makeHardwareStatusParser(definition.statusParserClassName, definition.statusParserArgument,
                                                definition.statusParserFlag);

    createSlots(definition);
}

ProductState::~ProductState() {
    // The slots were constructed with a reference to this state, so they are deleted while its
    // other members still exist.
    boards.clear();
    slots.clear();
}

void ProductState::createSlots(const catalogue::products::ProductModelDefinition& definition) {
    const auto* perSlotEffect = findPerSlotEffect(definition);
    for (int i = 0; i < definition.slotCount; ++i) {
        auto* slot = slots.add(new SlotPresetModel(*this, definition));
        // The first slot keeps the catalogue names, which already end in '1'.
        if (perSlotEffect == nullptr || i == 0)
            continue;
        // "Delay 1" becomes "Delay 2" in the second slot, "Delay 3" in the third.
        auto* section = slot->getCurrentEffectSection(0);
        // j walks the slot's sections and the catalogue's in step, and the loop ends at the first
        // null section. The slot must therefore not have more sections than the catalogue effect.
        for (int j = 0; section != nullptr; section = slot->getCurrentEffectSection(++j)) {
            const auto& catalogueName = perSlotEffect->sections[static_cast<size_t>(j)].name;
            section->name = textOf(catalogueName.substr(0, catalogueName.size() - 1)) + juce::String(i + 1);
        }
    }
}

// OwnedArray gives null for an index out of range, including the -1 that ProductStateList uses
// while no slot is current.
SlotPresetModel* ProductState::getSlot(int index) const {
    return slots[index];
}

int ProductState::getSinglePresetNumber() const {
    return presetNumbers.size() == 1 ? presetNumbers.getFirst() : -1;
}

void ProductState::resetBoards() {
    boards.clear();
    for (int i = 0; i < boardCount && isBoardProduct; ++i)
        boards.add(new BoardEntry());
}

}  // namespace model
