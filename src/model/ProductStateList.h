#pragma once

#include "catalogue/products/ProductModelDefinition.h"
#include "model/ProductState.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace model {

// One ProductState per supported product, built once from the catalogues, and
// which of them is current: the product connected (or connected last) and its
// current slot, whose SonoCraft is the one being edited.
//
// `lock` guards the current-slot pair (the current state and slot indexes as
// read together by getCurrentSlotPresetModel); it is never held together with
// a slot's lock. The states' contents are guarded by their users (the model
// lock of the application, the slot locks).
class ProductStateList {
public:
    static constexpr uint16_t kNoProduct = 0xFFFF;

    // Every product of getSupportedProductIds, in that order.
    ProductStateList();
    // One state per definition, in order.
    explicit ProductStateList(const std::vector<catalogue::products::ProductModelDefinition>& definitions);

    // --- selection ---------------------------------------------------------
    // Records the connected id and makes the first state with it current;
    // returns its index, or -1 (current product unchanged) when none has it.
    int selectProduct(uint16_t productId);
    // A connection: the product becomes current with slot 0 (none for a pedal
    // whose selector chooses the slot, until it reports) and empty boards.
    void connectProduct(uint16_t productId);
    // A disconnection: only the connected id is cleared; the product connected
    // last stays current with its slots and boards.
    void disconnectProduct();
    void setCurrentSlotIndex(int index);
    int getCurrentSlotIndex() const;
    // Null while there is no current product or slot.
    SlotPresetModel* getCurrentSlotPresetModel() const;
    ProductState* getCurrentProductState() const;
    int getConnectedProductId() const { return connectedProductId.load(); }
    juce::String getCurrentModelName() const;
    // Makes the product current and returns its slot n; null (current product
    // unchanged) when no state has the id, null when n is no slot of it.
    SlotPresetModel* getSlotOfProduct(int productId, int n);

    int getStateCount() const { return states.size(); }
    ProductState* getState(int index) const { return states[index]; }

    // --- lookups by product id (never change the current product) ------------
    int indexOfProduct(int productId) const;  // -1
    juce::String getProductName(int productId) const;
    juce::String getBetaKey(int productId) const;
    bool haveSameProductName(int productIdA, int productIdB) const;
    bool productSendsSonocraftTexts(int productId) const;
    bool productNeedsConnection(int productId) const;
    // Preset values of the product's first slot; -1.
    int getPresetValueCount(int productId) const;
    juce::StringArray getBoardProductNames() const;

    // --- the current product (neutral answers while there is none) -----------
    int getSlotCount() const;
    int getPresetNumberCount() const;
    bool isPresetNumber(int number) const;
    bool hasToggleSwitch() const;
    bool hasSlotSelectSwitch() const;
    bool hasPlayEditSwitch() const;
    bool appliesKnobChanges() const;
    bool hasExpressionPedal() const;
    bool showsProductSettingsTab() const;
    bool isBoardProduct() const;
    bool versionWordIsPacked() const;
    juce::URL getCurrentProductUrl() const;
    device::HardwareStatusPackageParser* getCurrentStatusParser() const;
    juce::String getCurrentEffectName() const;

    // --- the current slot (neutral answers while there is none) --------------
    bool setParameterValue(int s, int p, int v);
    bool setParameterValueInSection(int s, int p, int v);
    int getParameterMaximum(int s, int p) const;  // 0 for an absent parameter
    int getParameterMinimum(int s, int p) const;  // 0 for an absent parameter
    juce::String getParameterName(int s, int p) const;
    juce::String getSectionName(int s) const;
    bool setModifierValue(int n, int v, int value);
    // setModifierValue without a result.
    void setModifierValueByIndex(int n, int v, int value);
    // Loads the slot's values whole; no edit (the caller takes them as sent).
    bool loadSonocraftData(const uint8_t* data, size_t size);
    // Hears every edit of the current slot's values (a changed parameter, a
    // modifier value, target or curve point), on the thread that made it: the
    // live parameter flush runs only after one. Set before any edit and
    // cleared before the listener goes.
    void setEditListener(std::function<void()> listener) { editListener = std::move(listener); }
    // Tells the listener of an edit made through the slot's own models.
    void noteEdit() const;
    bool isSectionActive(int s) const;

    int getStatusParameterCount() const;
    bool hasStatusParameters() const { return getStatusParameterCount() > 0; }
    juce::String getStatusParameterName(int i) const;
    juce::String getStatusParameterOnText(int i) const;
    juce::String getStatusParameterOffText(int i) const;
    int getStatusParameterGroup(int i) const;
    int getStatusParameterValueIndex(int i) const;
    bool isStatusParameterOn(int i) const;
    bool isStatusParameterOnOffSwitch(int i) const;
    bool isStatusParameterVirtualDipSwitch(int i) const;
    void setStatusParameterValue(int i, int value);
    // Every status parameter of that group takes the value at its value index
    // (when the list is long enough).
    void applyStatusValues(int groupId, const std::vector<int>& values);

private:
    ProductState* findState(int productId) const;
    // Status parameter i of the current slot; an empty record when absent.
    StatusParameterModel getStatusParameter(int i) const;

    juce::OwnedArray<ProductState> states;
    std::atomic<uint16_t> connectedProductId{kNoProduct};
    std::atomic<int32_t> currentStateIndex{-1};
    int32_t currentSlotIndex = -1;
    juce::CriticalSection lock;
    std::function<void()> editListener;
};

}  // namespace model
