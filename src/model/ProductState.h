#pragma once

#include "catalogue/products/ProductModelDefinition.h"
#include "device/status/HardwareStatusPackageParser.h"
#include "model/BoardEntry.h"
#include "model/SlotPresetModel.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <memory>

namespace model {

// The running state of one supported product, connected or not: its slots
// with the SonoCraft each edits, its boards, its hardware-status decoder and
// the feature flags the application asks instead of the catalogue.
class ProductState {
public:
    explicit ProductState(const catalogue::products::ProductModelDefinition& definition);
    ~ProductState();

    ProductState(const ProductState&) = delete;
    ProductState& operator=(const ProductState&) = delete;

    // Null when the index is not a slot of the product.
    SlotPresetModel* getSlot(int index) const;
    // The only preset number when there is exactly one, else -1.
    int getSinglePresetNumber() const;
    // boardCount empty boards (none unless a board product).
    void resetBoards();

    // Declared first so that it is deleted last.
    std::unique_ptr<device::HardwareStatusPackageParser> statusParser;
    uint32_t productId = 0;
    juce::String modelName;
    juce::String productName;
    juce::String shortCode;
    juce::String currentBoardId;
    int32_t boardCount = -1;
    int32_t slotsPerBoard = -1;
    bool signalChainLeftToRight = true;
    bool appliesKnobChanges = true;
    bool editorAvailable = true;
    bool hasExpressionPedal = false;
    bool showsProductSettingsTab = false;
    bool isBoardProduct = false;
    bool needsConnection = false;
    bool sendsSonocraftTexts = false;
    bool sendsSerialNumberAsText = false;
    bool versionWordIsPacked = false;
    int32_t presetNumberCount = -1;
    juce::Array<int> presetNumbers;
    juce::URL productUrl;
    juce::OwnedArray<SlotPresetModel> slots;
    juce::OwnedArray<BoardEntry> boards;
    int32_t toggleSwitchMode = 0;
    // Key of the product's beta content; the catalogue names none, so empty.
    juce::String betaKey;

private:
    void createSlots(const catalogue::products::ProductModelDefinition& definition);
};

}  // namespace model
