/*
 * Answers the command handler's questions from public fields and keeps what its setters bring, so
 * a test sets the fields first and looks at them afterwards. Assignments are appended and slot
 * name refreshes counted, while the other setters keep just the latest value.
 */
#pragma once

#include "device/appcommands/AppModelIf.h"

#include <optional>
#include <vector>

namespace support::appcommands {

// The application model as the command handler sees it: a connected
// pedalboard with boards and slots set by the test, and a record of what
// the handler handed over.
class FakeAppModel : public device::AppModelIf {
public:
    struct Assignment {
        juce::String boardName;
        juce::StringArray presetIds;
        int boardIndex = -1;
    };

    int getConnectedProductId() const override { return productId; }
    bool currentProductHasBoards() const override { return hasBoards; }
    int getBoardCount() const override { return boardCount; }
    int getSlotsPerBoard() const override { return slotsPerBoard; }
    int getCurrentProductSlotCount() const override { return slotCount; }
    // Names count from 1, so index 0 is "Board 1"; the index is not held against boardCount.
    juce::String getBoardName(int boardIndex) const override { return "Board " + juce::String(boardIndex + 1); }
    void setAssignedSonocrafts(const juce::String& boardName, const juce::StringArray& presetIds,
                               int boardIndex) override {
        assignments.push_back({boardName, presetIds, boardIndex});
    }
    void refreshBoardSlotNames() override { ++slotNameRefreshes; }
    void setFirmwareVersionText(const juce::String& text) override { firmwareVersion = text; }
    void setFirmwareBuildText(const juce::String& text) override { firmwareBuild = text; }
    void setSerialNumber(const juce::String& serial) override {
        // Compared before the old serial is overwritten. From the empty start, "A" sets the flag,
        // and a second "A" clears it again.
        serialChanged = serial != serialNumber;
        serialNumber = serial;
    }
    bool isSerialNumberChanged() const override { return serialChanged; }
    void setSettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups) override {
        settingsGroups = groups;
    }
    void setPedalEffectTypes(std::vector<int> ids) override { pedalEffectTypes = std::move(ids); }

    int productId = 258;
    bool hasBoards = true;
    int boardCount = 3;
    // This and slotCount are separate values: a test that changes one must set the other too if
    // they are to agree.
    int slotsPerBoard = 6;
    int slotCount = 6;

    std::vector<Assignment> assignments;
    int slotNameRefreshes = 0;
    juce::String firmwareVersion;
    juce::String firmwareBuild;
    juce::String serialNumber;
    bool serialChanged = false;
    std::vector<framework::datamodel::SettingsGroup> settingsGroups;
    // Without a value until the handler sets it, which tells "never handed over" from an empty
    // list.
    std::optional<std::vector<int>> pedalEffectTypes;
};

}  // namespace support::appcommands
