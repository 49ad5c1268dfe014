/*
 * Gives the command handler of the device link one object that stands behind four narrow
 * interfaces, so the handler needs to know neither the model nor the window classes. Product and
 * preset queries, changes reported by the device and requests to refresh the window all come in
 * through the base classes. They share the two references held here, and no copy of the model's
 * data is kept in this class.
 */
#pragma once

#include "app/MainContentIf.h"
#include "device/appcommands/AppModelIf.h"
#include "device/appcommands/MainWindowIf.h"
#include "device/appcommands/SonocraftStoreIf.h"
#include "framework/commandProtocol/handler/ConnectionStateIf.h"
#include "model/AppModel.h"

namespace app {

// The application model, its content storage and the main content as the
// command handler of the device link sees them.
class CommandHandlerServices : public device::AppModelIf,
                               public device::SonocraftStoreIf,
                               public device::MainWindowIf,
                               public framework::commandProtocol::ConnectionStateIf {
public:
    CommandHandlerServices(model::AppModel& model, MainContentIf& mainContent);

    // device::AppModelIf
    int getConnectedProductId() const override;
    bool currentProductHasBoards() const override;
    int getBoardCount() const override;
    int getSlotsPerBoard() const override;
    int getCurrentProductSlotCount() const override;
    juce::String getBoardName(int boardIndex) const override;
    void setAssignedSonocrafts(const juce::String& boardName, const juce::StringArray& presetIds,
                               int boardIndex) override;
    void refreshBoardSlotNames() override;
    void setFirmwareVersionText(const juce::String& text) override;
    void setFirmwareBuildText(const juce::String& text) override;
    void setSerialNumber(const juce::String& serialNumber) override;
    bool isSerialNumberChanged() const override;
    void setSettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups) override;
    void setPedalEffectTypes(std::vector<int> effectTypeIds) override;

    // device::SonocraftStoreIf
    std::optional<device::StoredSonocraft> getSonocraftById(const juce::String& id) override;
    // `id` is a non-const reference, unlike the one in updateSonocraft, so the call can change the
    // caller's string. A caller that still needs the value it passed must keep a copy.
    bool createUserSonocraft(const juce::String& name, juce::String& id, const juce::MemoryBlock& data,
                             int pedalProductId, int effectId, const juce::String& effectName,
                             const juce::String& description) override;
    bool updateSonocraft(const juce::String& id, const juce::String& name, const juce::MemoryBlock& data,
                         const juce::String& description) override;
    juce::String getCurrentSonocraftId() const override;

    // device::MainWindowIf
    void refreshLibraryList(bool keepScroll) override;
    void updateDeviceInfo() override;

    // ConnectionStateIf
    bool isDeviceConnected() const override;

private:
    // Const although the state it points to can be changed: the constness of this object does not
    // reach through the reference to the model.
    model::ProductState* currentState() const;

    // Both references are borrowed, so the model and the main content must outlive this object.
    model::AppModel& model;
    MainContentIf& mainContent;
};

}  // namespace app
