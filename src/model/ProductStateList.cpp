/*
 * Holds one ProductState for each product and answers questions about the current one, its current
 * slot or a product given by id. The constructors fill the list, selectProduct and
 * getSlotOfProduct move the current product, and connectProduct also resets its slot and boards.
 * Most getters fetch the state or slot pointer, test it for null and fall back to a neutral value.
 * The product index is atomic and the slot index is guarded by the lock. Edits of parameters and
 * modifiers go to the current slot and then to the edit listener.
 */
#include "model/ProductStateList.h"

#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"

namespace model {

ProductStateList::ProductStateList() {
    // The states keep the order of the supported ids, and an id without a definition gets no
    // state. A position in this list is therefore not a product id.
    for (const uint16_t productId : catalogue::products::getSupportedProductIds())
        if (const auto* definition = catalogue::products::findProductModel(productId))
            states.add(new ProductState(*definition));
}

ProductStateList::ProductStateList(const std::vector<catalogue::products::ProductModelDefinition>& definitions) {
    for (const auto& definition : definitions)
        states.add(new ProductState(definition));
}

// --- selection -------------------------------------------------------------

int ProductStateList::selectProduct(uint16_t productId) {
    // The connected id is stored even when no state matches. In that case currentStateIndex is
    // left alone, so the product selected before stays current and its data can still be read.
    connectedProductId = productId;
    for (int i = 0; i < states.size(); ++i) {
        // Only the low 16 bits are compared, as the argument has no more. A state with id 0x10102
        // would match 0x0102 (258) here, whereas indexOfProduct compares the full id.
        if ((states[i]->productId & 0xFFFFu) == productId) {
            currentStateIndex = i;
            return i;
        }
    }
    return -1;
}

void ProductStateList::connectProduct(uint16_t productId) {
    // This comes first because getCurrentProductState reads the index it sets.
    selectProduct(productId);
    auto* state = getCurrentProductState();
    {
        // A pedal whose selector chooses among its slots plays the slot the
        // selector stands on: none is current until the selector reports.
        const juce::ScopedLock scoped(lock);
        // With mode 1 and three slots the index becomes -1, and with a single slot it is 0. While
        // it is -1, getCurrentSlotPresetModel returns null, so setters change nothing and getters
        // give their neutral values.
        currentSlotIndex = state != nullptr && state->toggleSwitchMode == 1 && state->slots.size() > 1 ? -1 : 0;
    }
    // Boards from an earlier connection are dropped and replaced by boardCount empty ones, ready
    // for setBoard.
    if (state != nullptr)
        state->resetBoards();
}

void ProductStateList::disconnectProduct() {
    selectProduct(kNoProduct);
}

void ProductStateList::setCurrentSlotIndex(int index) {
    const juce::ScopedLock scoped(lock);
    // The index is not checked here. One that is not a slot of the product makes
    // getCurrentSlotPresetModel return null.
    currentSlotIndex = index;
}

int ProductStateList::getCurrentSlotIndex() const {
    const juce::ScopedLock scoped(lock);
    return currentSlotIndex;
}

SlotPresetModel* ProductStateList::getCurrentSlotPresetModel() const {
    // The lock covers the lookup only. The returned pointer is used after it is released, so it
    // does not protect the slot's contents.
    const juce::ScopedLock scoped(lock);
    const auto* state = states[currentStateIndex.load()];
    return state != nullptr ? state->getSlot(currentSlotIndex) : nullptr;
}

ProductState* ProductStateList::getCurrentProductState() const {
    // An index outside the list gives null, which is why the callers test the result.
    return states[currentStateIndex.load()];
}

SlotPresetModel* ProductStateList::getSlotOfProduct(int productId, int n) {
    const int index = indexOfProduct(productId);
    if (index < 0)
        return nullptr;
    // This is more than a lookup: the product becomes current, even when n is not one of its
    // slots. The connected product id and the current slot index stay as they are.
    currentStateIndex = index;
    return states[index]->getSlot(n);
}

// --- lookups by product id -------------------------------------------------

int ProductStateList::indexOfProduct(int productId) const {
    for (int i = 0; i < states.size(); ++i)
        if (static_cast<int64_t>(states[i]->productId) == productId)
            return i;
    return -1;
}

ProductState* ProductStateList::findState(int productId) const {
    // An unknown product gives index -1, and OwnedArray turns that into null.
    return states[indexOfProduct(productId)];
}

juce::String ProductStateList::getProductName(int productId) const {
    const auto* state = findState(productId);
    return state != nullptr ? state->productName : juce::String();
}

juce::String ProductStateList::getBetaKey(int productId) const {
    const auto* state = findState(productId);
    return state != nullptr ? state->betaKey : juce::String();
}

bool ProductStateList::haveSameProductName(int productIdA, int productIdB) const {
    const auto* a = findState(productIdA);
    const auto* b = findState(productIdB);
    // Two unknown products do not count as having the same name, since both states must exist.
    return a != nullptr && b != nullptr && a->productName == b->productName;
}

bool ProductStateList::productSendsSonocraftTexts(int productId) const {
    const auto* state = findState(productId);
    return state != nullptr && state->sendsSonocraftTexts;
}

bool ProductStateList::productNeedsConnection(int productId) const {
    const auto* state = findState(productId);
    return state != nullptr && state->needsConnection;
}

int ProductStateList::getPresetValueCount(int productId) const {
    const auto* state = findState(productId);
    // The first slot stands for the whole product. The result is -1 for an unknown product or one
    // without slots, which keeps it apart from a real count of 0.
    const auto* slot = state != nullptr ? state->getSlot(0) : nullptr;
    return slot != nullptr ? slot->getPresetValueCount() : -1;
}

juce::StringArray ProductStateList::getBoardProductNames() const {
    juce::StringArray names;
    // Names come in list order and are not merged, so two board products that share a name give
    // two entries.
    for (const auto* state : states)
        if (state->isBoardProduct)
            names.add(state->productName);
    return names;
}

// --- the current product ---------------------------------------------------

juce::String ProductStateList::getCurrentModelName() const {
    const auto* state = getCurrentProductState();
    return state != nullptr ? state->modelName : juce::String();
}

int ProductStateList::getSlotCount() const {
    const auto* state = getCurrentProductState();
    return state != nullptr ? state->slots.size() : 0;
}

int ProductStateList::getPresetNumberCount() const {
    const auto* state = getCurrentProductState();
    return state != nullptr ? state->presetNumberCount : -1;
}

bool ProductStateList::isPresetNumber(int number) const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->presetNumbers.contains(number);
}

bool ProductStateList::hasToggleSwitch() const {
    const auto* state = getCurrentProductState();
    // Mode 0 means no switch, 1 a slot selector and 2 a play/edit switch. Any other value makes
    // this true while both specific queries below stay false.
    return state != nullptr && state->toggleSwitchMode != 0;
}

bool ProductStateList::hasSlotSelectSwitch() const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->toggleSwitchMode == 1;
}

bool ProductStateList::hasPlayEditSwitch() const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->toggleSwitchMode == 2;
}

bool ProductStateList::appliesKnobChanges() const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->appliesKnobChanges;
}

bool ProductStateList::hasExpressionPedal() const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->hasExpressionPedal;
}

bool ProductStateList::showsProductSettingsTab() const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->showsProductSettingsTab;
}

bool ProductStateList::isBoardProduct() const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->isBoardProduct;
}

bool ProductStateList::versionWordIsPacked() const {
    const auto* state = getCurrentProductState();
    return state != nullptr && state->versionWordIsPacked;
}

juce::URL ProductStateList::getCurrentProductUrl() const {
    const auto* state = getCurrentProductState();
    return state != nullptr ? state->productUrl : juce::URL();
}

device::HardwareStatusPackageParser* ProductStateList::getCurrentStatusParser() const {
    const auto* state = getCurrentProductState();
    // The state keeps ownership of the parser, so the caller must not delete it.
    return state != nullptr ? state->statusParser.get() : nullptr;
}

juce::String ProductStateList::getCurrentEffectName() const {
    const auto* slot = getCurrentSlotPresetModel();
    return slot != nullptr ? slot->getCurrentEffectName() : juce::String();
}

// --- the current slot ------------------------------------------------------

bool ProductStateList::setParameterValue(int s, int p, int v) {
    auto* slot = getCurrentSlotPresetModel();
    // The slot decides whether the value changed, and only then is the listener called. The lock
    // taken inside getCurrentSlotPresetModel is already released at this point, so the listener
    // does not run under it.
    const bool changed = slot != nullptr && slot->setParameterValue(s, p, v);
    if (changed)
        noteEdit();
    return changed;
}

bool ProductStateList::setParameterValueInSection(int s, int p, int v) {
    auto* slot = getCurrentSlotPresetModel();
    const bool changed = slot != nullptr && slot->setParameterValueInSection(s, p, v);
    if (changed)
        noteEdit();
    return changed;
}

void ProductStateList::noteEdit() const {
    // Calling an empty std::function would throw, so the listener is optional only because of this
    // test. It runs on the thread that made the edit.
    if (editListener)
        editListener();
}

int ProductStateList::getParameterMaximum(int s, int p) const {
    const auto* slot = getCurrentSlotPresetModel();
    const auto* definition = slot != nullptr ? slot->getParameterDefinition(s, p) : nullptr;
    // Without a slot or definition both the maximum and the minimum are 0, so a caller sees an
    // empty range from 0 to 0.
    return definition != nullptr ? definition->max : 0;
}

int ProductStateList::getParameterMinimum(int s, int p) const {
    const auto* slot = getCurrentSlotPresetModel();
    const auto* definition = slot != nullptr ? slot->getParameterDefinition(s, p) : nullptr;
    return definition != nullptr ? definition->min : 0;
}

juce::String ProductStateList::getParameterName(int s, int p) const {
    const auto* slot = getCurrentSlotPresetModel();
    const auto* definition = slot != nullptr ? slot->getParameterDefinition(s, p) : nullptr;
    // The name is a plain character pointer that may be null, so it is tested apart from the
    // definition.
    return definition != nullptr && definition->name != nullptr ? juce::String::fromUTF8(definition->name)
                                                                : juce::String();
}

juce::String ProductStateList::getSectionName(int s) const {
    const auto* slot = getCurrentSlotPresetModel();
    return slot != nullptr ? slot->getSectionName(s) : juce::String();
}

bool ProductStateList::setModifierValue(int n, int v, int value) {
    auto* slot = getCurrentSlotPresetModel();
    const bool stored = slot != nullptr && slot->setModifierValue(n, v, value);
    if (stored)
        noteEdit();
    return stored;
}

void ProductStateList::setModifierValueByIndex(int n, int v, int value) {
    // Same effect as setModifierValue, including the call to the listener, but the caller does not
    // learn whether the value was stored.
    setModifierValue(n, v, value);
}

bool ProductStateList::loadSonocraftData(const uint8_t* data, size_t size) {
    auto* slot = getCurrentSlotPresetModel();
    // Loading does not go through noteEdit, so this method does not report a loaded SonoCraft to
    // the listener as an edit.
    return slot != nullptr && slot->loadSonocraftData(data, size);
}

bool ProductStateList::isSectionActive(int s) const {
    const auto* slot = getCurrentSlotPresetModel();
    const auto* section = slot != nullptr ? slot->getCurrentEffectSection(s) : nullptr;
    // A section names the parameter that switches it by two indexes. If either is negative there
    // is no such parameter, and the section counts as not active.
    if (section == nullptr || section->switchSection < 0 || section->switchParameter < 0)
        return false;
    // With switchSection 0 and switchParameter 2, entry 2 of section 0 decides: 0 means off and
    // any other value on. The switch may thus sit in a different section from the one asked about.
    const auto* switchSection = slot->getCurrentEffectSection(section->switchSection);
    const auto* entry = switchSection != nullptr ? switchSection->getEntry(section->switchParameter) : nullptr;
    return entry != nullptr && entry->value != 0;
}

StatusParameterModel ProductStateList::getStatusParameter(int i) const {
    const auto* slot = getCurrentSlotPresetModel();
    // An index out of range gives a default-constructed model, and the accessors below pass on its
    // fields without a check of their own.
    if (slot == nullptr || !juce::isPositiveAndBelow(i, slot->statusParameters.size()))
        return {};
    // The caller gets a copy, so changing it does not reach the slot. setStatusParameterValue
    // writes through a reference for that reason.
    return slot->statusParameters.getReference(i);
}

int ProductStateList::getStatusParameterCount() const {
    const auto* slot = getCurrentSlotPresetModel();
    return slot != nullptr ? slot->statusParameters.size() : 0;
}

juce::String ProductStateList::getStatusParameterName(int i) const {
    return getStatusParameter(i).name;
}

juce::String ProductStateList::getStatusParameterOnText(int i) const {
    return getStatusParameter(i).onText;
}

juce::String ProductStateList::getStatusParameterOffText(int i) const {
    return getStatusParameter(i).offText;
}

int ProductStateList::getStatusParameterGroup(int i) const {
    return getStatusParameter(i).groupId;
}

int ProductStateList::getStatusParameterValueIndex(int i) const {
    return getStatusParameter(i).valueIndex;
}

bool ProductStateList::isStatusParameterOn(int i) const {
    // Only exactly 1 counts as on; 0, 2 or a negative value is off.
    return getStatusParameter(i).value == 1;
}

bool ProductStateList::isStatusParameterOnOffSwitch(int i) const {
    return getStatusParameter(i).controlType == "ON_OFF_SWITCH";
}

bool ProductStateList::isStatusParameterVirtualDipSwitch(int i) const {
    return getStatusParameter(i).controlType == "VIRTUAL_DIP_SWITCH";
}

void ProductStateList::setStatusParameterValue(int i, int value) {
    auto* slot = getCurrentSlotPresetModel();
    // An invalid index is ignored, and a change made here is not passed to the edit listener.
    if (slot != nullptr && juce::isPositiveAndBelow(i, slot->statusParameters.size()))
        slot->statusParameters.getReference(i).value = value;
}

void ProductStateList::applyStatusValues(int groupId, const std::vector<int>& values) {
    auto* slot = getCurrentSlotPresetModel();
    if (slot == nullptr)
        return;
    // Each parameter picks its own value from the report, so the order of the parameters does not
    // matter and several may share one value. For the values {0, 1, 1}, a parameter of that group
    // with valueIndex 2 becomes 1, while one with valueIndex 3 or -1 keeps its old value, as do
    // the other groups.
    for (auto& parameter : slot->statusParameters)
        if (parameter.groupId == groupId && juce::isPositiveAndBelow(parameter.valueIndex, values.size()))
            parameter.value = values[static_cast<size_t>(parameter.valueIndex)];
}

}  // namespace model
