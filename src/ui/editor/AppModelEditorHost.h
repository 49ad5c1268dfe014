/*
 * Lets the editor read and change settings through EditorHostIf without knowing the application's
 * model. Each call goes straight to the model and nothing is cached here, so an answer is as
 * current as the model itself.
 */
#pragma once

#include "model/AppModel.h"
#include "ui/editor/EditorHostIf.h"

namespace ui::editor {

// The editor's view of the running application's model.
class AppModelEditorHost : public EditorHostIf {
public:
    explicit AppModelEditorHost(model::AppModel& model) : appModel(model) {}

    juce::String getEditedSonocraftId() const override { return appModel.getEditedSonocraftId(); }
    juce::String getEditedSonocraftName() const override { return appModel.getEditedSonocraftName(); }
    bool isEditedSonocraftUser() const override { return appModel.isEditedSonocraftUser(); }
    bool isEditedSonocraftFactory() const override { return appModel.isEditedSonocraftFactory(); }

    bool currentProductHasEditor() const override { return appModel.currentProductEditorAvailable(); }
    // DIP switches are reported exactly when the model shows the product settings tab.
    bool currentProductHasDipSwitches() const override { return appModel.currentProductShowsProductSettingsTab(); }
    bool currentProductHasExpressionPedal() const override { return appModel.currentProductHasExpressionPedal(); }

    bool getSettingValueIndex(const juce::String& group, const juce::String& key, int& value) const override {
        return appModel.getSettingValueIndex(group, key, value);
    }
    bool setSettingValue(const juce::String& group, const juce::String& key, int value) override {
        return appModel.setSettingValue(group, key, value);
    }

    // The address of the model's own object, so it is not null and stays owned by the model.
    const model::TremoloLfoValues* getTremoloLfoValues() const override { return &appModel.getTremoloLfoValues(); }
    const model::GainCurveStore* getGainCurves() const override { return &appModel.getGainCurves(); }

private:
    // Not owned: the model must outlive this host.
    model::AppModel& appModel;
};

}  // namespace ui::editor
