/*
 * Answers the browse state's questions from public fields that a test sets directly. No field
 * updates another, so a test must keep related ones consistent itself, such as the boards, the
 * slots per board and the current board. Some answers combine fields: the connected product and
 * two of the effect checks also depend on the connected flag. Board and slot lookups return an
 * empty optional when there is nothing at the index, and the single action, clearing the edit
 * mark, changes the stored slot in place.
 */
#pragma once

#include "ui/librarian/browse/BrowseModelIf.h"

#include <map>

namespace librarian_support {

// The application model as the browse state sees it, set field by field.
class FakeBrowseModel : public librarian::BrowseModelIf {
public:
    bool isConnected() const override { return connected; }
    // A product id set in the field stays hidden until connected is true; before that the answer
    // is 0xFFFF.
    int getConnectedProductId() const override { return connected ? connectedProductId : 0xFFFF; }
    bool connectedProductUsesCommandProtocol() const override { return usesCommandProtocol; }
    bool currentProductSupportsEditing() const override { return supportsEditing; }
    bool isEffectDisabled(const juce::String& name) const override { return disabledEffects.contains(name); }
    // Listing the name is not enough: without a connection no effect is reported as outdated.
    bool effectNeedsFirmwareUpdate(const juce::String& name) const override {
        return connected && outdatedEffects.contains(name);
    }
    // An empty text means that the pedal has the effect or that none is connected. The second
    // argument has no influence.
    juce::String pedalLacksEffect(const juce::String& effectTypeName, int) const override {
        return connected && lackedEffects.contains(effectTypeName) ? "Pedal has no " + effectTypeName + " effect"
                                                                   : juce::String();
    }
    bool productNeedsConnection(int contentProductId) const override {
        // The key's presence decides, not the mapped bool: needsConnection[5] = false still makes
        // product 5 need a connection. legacyProducts works the same way.
        return needsConnection.count(contentProductId) != 0;
    }
    bool productUsesLegacyPresetData(int productId) const override { return legacyProducts.count(productId) != 0; }
    juce::String getBrowseFilter() const override { return browseFilter; }
    juce::String getInstrumentFilter() const override { return instrumentFilter; }

    // Counts map entries, also those without a snapshot, and not the highest index: boards at 0
    // and 2 give 2, though getBoard(2) answers.
    int getBoardCount() const override { return static_cast<int>(boards.size()); }
    int getSlotsPerBoard() const override { return slotsPerBoard; }
    std::optional<librarian::BoardSnapshot> getBoard(int index) const override {
        auto found = boards.find(index);
        // An entry with an empty optional stands for a board that is counted but has no content to
        // give, and reads the same as a missing index.
        if (found == boards.end() || !found->second.has_value())
            return std::nullopt;
        return found->second;
    }
    juce::String getBoardId(int index) const override {
        const auto board = getBoard(index);
        return board.has_value() ? board->id : juce::String();
    }
    int getCurrentBoardIndex() const override { return currentBoard; }
    bool haveBoardsArrived() const override { return boardsArrived; }
    bool boardSignalChainDirectionIsLeftToRight() const override { return leftToRight; }

    int getCurrentProductSlotCount() const override { return static_cast<int>(slots.size()); }
    bool hasSlotSelection() const override { return slotSelection; }
    std::optional<librarian::SlotSnapshot> getCurrentSlot() const override { return getSlot(currentSlot); }
    std::optional<librarian::SlotSnapshot> getSlot(int index) const override {
        // Checked before the cast, since -1 would turn into a huge size_t.
        if (index < 0 || index >= static_cast<int>(slots.size()))
            return std::nullopt;
        return slots[static_cast<size_t>(index)];
    }
    void clearCurrentSlotBeingEdited() override {
        // An index outside the list makes this a no-op, matching the empty answer of
        // getCurrentSlot().
        if (currentSlot >= 0 && currentSlot < static_cast<int>(slots.size()))
            slots[static_cast<size_t>(currentSlot)].beingEdited = false;
    }

    // A board of n slots named "<id> slot <s>" (empty ids give unnamed boards).
    void addBoard(int index, const juce::String& id, int slotCount) {
        // For example, id "A" with 2 slots gives "Board A" holding presets "A-1" and "A-2", named
        // "Preset 1" and "Preset 2".
        librarian::BoardSnapshot board{id, "Board " + id, {}};
        for (int s = 0; s < slotCount; ++s) {
            model::BoardSlotAssignment slot;
            slot.sonocraftId = id + "-" + juce::String(s + 1);
            slot.sonocraftName = "Preset " + juce::String(s + 1);
            slot.artistName = "Artist";
            board.slots.push_back(slot);
        }
        // Replaces whatever was at the index. slotsPerBoard, currentBoard and boardsArrived stay
        // as they are and must be set separately.
        boards[index] = board;
    }

    bool connected = false;
    int connectedProductId = 0;
    bool usesCommandProtocol = false;
    bool supportsEditing = true;
    juce::StringArray disabledEffects;
    juce::StringArray outdatedEffects;
    juce::StringArray lackedEffects;
    std::map<int, bool> needsConnection;
    std::map<int, bool> legacyProducts;
    juce::String browseFilter = "ByProduct";
    juce::String instrumentFilter = "All";

    std::map<int, std::optional<librarian::BoardSnapshot>> boards;
    int slotsPerBoard = 0;
    // No board is current at first; getBoard(-1) gives an empty optional.
    int currentBoard = -1;
    bool boardsArrived = false;
    bool leftToRight = true;

    // One default slot, so that getCurrentSlot() has an answer with currentSlot at 0.
    std::vector<librarian::SlotSnapshot> slots{librarian::SlotSnapshot{}};
    int currentSlot = 0;
    bool slotSelection = false;
};

}  // namespace librarian_support
