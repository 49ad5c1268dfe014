#pragma once

#include "framework/datamodel/SettingsGroup.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace device {

// The part of the application model that the command handler reads and
// fills: the connected product, its boards and slots, and what the pedal
// reports about itself. Called on the message thread.
class AppModelIf {
public:
    virtual ~AppModelIf() = default;

    // Pedal product id of the connected device.
    virtual int getConnectedProductId() const = 0;
    virtual bool currentProductHasBoards() const = 0;
    virtual int getBoardCount() const = 0;
    virtual int getSlotsPerBoard() const = 0;
    // Number of slots of the current product state.
    virtual int getCurrentProductSlotCount() const = 0;

    virtual juce::String getBoardName(int boardIndex) const = 0;
    // Ignored unless 0 <= boardIndex < board count and ids holds exactly
    // slots-per-board entries, in slot order.
    virtual void setAssignedSonocrafts(const juce::String& boardName, const juce::StringArray& presetIds,
                                       int boardIndex) = 0;
    // Copies preset and effect names from the content database into the board slots.
    virtual void refreshBoardSlotNames() = 0;

    virtual void setFirmwareVersionText(const juce::String& text) = 0;
    virtual void setFirmwareBuildText(const juce::String& text) = 0;
    virtual void setSerialNumber(const juce::String& serialNumber) = 0;
    // Whether the last setSerialNumber changed the stored serial number.
    virtual bool isSerialNumberChanged() const = 0;
    virtual void setSettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups) = 0;
    // The effect types the pedal holds, by id, as it reported them.
    virtual void setPedalEffectTypes(std::vector<int> effectTypeIds) = 0;
};

}  // namespace device
