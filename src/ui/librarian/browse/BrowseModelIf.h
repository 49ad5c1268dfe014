#pragma once

#include "model/BoardEntry.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace librarian {

// One board of the current product, copied while the model's lock was held,
// so that a board arriving meanwhile cannot change it under a builder.
struct BoardSnapshot {
    juce::String id;
    juce::String name;
    std::vector<model::BoardSlotAssignment> slots;
};

// What the browse state needs to know of one slot of the current product.
struct SlotSnapshot {
    bool loaded = false;
    juce::String loadedSonocraftId;
    bool beingEdited = false;
};

// What the browse state reads of the application model and the one flag it
// clears there. Every call runs on the message thread; the implementation
// takes the model's locks itself.
class BrowseModelIf {
public:
    virtual ~BrowseModelIf() = default;

    // Connection and products.
    virtual bool isConnected() const = 0;
    virtual int getConnectedProductId() const = 0;
    virtual bool connectedProductUsesCommandProtocol() const = 0;
    virtual bool currentProductSupportsEditing() const = 0;
    virtual bool isEffectDisabled(const juce::String& effectTypeName) const = 0;
    virtual bool effectNeedsFirmwareUpdate(const juce::String& effectTypeName) const = 0;
    // Why the connected pedal cannot hold a preset of the effect type ("Palisade
    // V1 has no Quasar Phaser effect"); empty when it can or nothing is connected.
    virtual juce::String pedalLacksEffect(const juce::String& effectTypeName, int effectTypeId) const = 0;
    virtual bool productNeedsConnection(int contentProductId) const = 0;
    virtual bool productUsesLegacyPresetData(int productId) const = 0;

    // Settings: "ByProduct" or "ByArtist"; "Guitar", "Bass" or anything else for all.
    virtual juce::String getBrowseFilter() const = 0;
    virtual juce::String getInstrumentFilter() const = 0;

    // Boards of the current product.
    virtual int getBoardCount() const = 0;
    virtual int getSlotsPerBoard() const = 0;
    // None when the index is no board of the product.
    virtual std::optional<BoardSnapshot> getBoard(int index) const = 0;
    virtual juce::String getBoardId(int index) const = 0;
    virtual int getCurrentBoardIndex() const = 0;  // -1 when none
    // The pedal has begun to report its boards (or has reported them all).
    virtual bool haveBoardsArrived() const = 0;
    virtual bool boardSignalChainDirectionIsLeftToRight() const = 0;

    // Slots of the current product.
    virtual int getCurrentProductSlotCount() const = 0;
    virtual bool hasSlotSelection() const = 0;
    // None while there is no current slot.
    virtual std::optional<SlotSnapshot> getCurrentSlot() const = 0;
    virtual std::optional<SlotSnapshot> getSlot(int index) const = 0;
    // The current slot's preset is no longer open in the editor; nothing
    // happens while there is no current slot.
    virtual void clearCurrentSlotBeingEdited() = 0;
};

}  // namespace librarian
