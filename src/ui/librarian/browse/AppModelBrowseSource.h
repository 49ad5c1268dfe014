/*
 * Adapts the application model to the interface through which the browse state reads it. Plain
 * queries are forwarded inline and keep no copy here, so each call sees the model's present state.
 * The queries that need a lock, a clamp or a snapshot are defined out of line. The only state is a
 * reference to the model.
 */
#pragma once

#include "model/AppModel.h"
#include "ui/librarian/browse/BrowseModelIf.h"

namespace librarian {

// The browse state's view of the running application model.
class AppModelBrowseSource : public BrowseModelIf {
public:
    // The model is referenced, not owned, and must outlive this object. In the initializer the
    // name in parentheses is the parameter, which hides the member.
    explicit AppModelBrowseSource(model::AppModel& appModel) : appModel(appModel) {}

    bool isConnected() const override { return appModel.isConnected(); }
    int getConnectedProductId() const override { return appModel.getConnectedProductId(); }
    bool connectedProductUsesCommandProtocol() const override { return appModel.connectedProductUsesCommandProtocol(); }
    bool currentProductSupportsEditing() const override;
    bool isEffectDisabled(const juce::String& name) const override { return appModel.isEffectDisabled(name); }
    bool effectNeedsFirmwareUpdate(const juce::String& name) const override {
        return appModel.effectNeedsFirmwareUpdate(name);
    }
    juce::String pedalLacksEffect(const juce::String& effectTypeName, int effectTypeId) const override;
    bool productNeedsConnection(int contentProductId) const override {
        return appModel.productNeedsConnection(contentProductId);
    }
    bool productUsesLegacyPresetData(int productId) const override {
        return appModel.productUsesLegacyPresetData(productId);
    }
    juce::String getBrowseFilter() const override { return appModel.getBrowseFilter(); }
    juce::String getInstrumentFilter() const override { return appModel.getInstrumentFilter(); }

    int getBoardCount() const override;
    int getSlotsPerBoard() const override;
    std::optional<BoardSnapshot> getBoard(int index) const override;
    juce::String getBoardId(int index) const override;
    int getCurrentBoardIndex() const override { return appModel.getCurrentBoardIndex(); }
    bool haveBoardsArrived() const override { return appModel.haveBoardsBegunToArrive(); }
    bool boardSignalChainDirectionIsLeftToRight() const override;

    int getCurrentProductSlotCount() const override { return appModel.getCurrentProductSlotCount(); }
    bool hasSlotSelection() const override;
    std::optional<SlotSnapshot> getCurrentSlot() const override;
    std::optional<SlotSnapshot> getSlot(int index) const override;
    // The one override that changes the model; the others only read. It goes through the parameter
    // access and not through the slot, so the caller passes no index.
    void clearCurrentSlotBeingEdited() override { appModel.getParameterAccess().markEditorVisible(false); }

private:
    // Takes the slot's lock itself, so callers pass the slot without preparing anything.
    static SlotSnapshot snapshotOf(model::SlotPresetModel& slot);

    // Constness of the methods above does not extend through the reference, which is why const
    // queries can still obtain a modifiable slot to lock and read.
    model::AppModel& appModel;
};

}  // namespace librarian
