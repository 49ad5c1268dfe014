#pragma once

#include "model/GainCurveStore.h"
#include "model/TremoloLfoValues.h"

#include <juce_core/juce_core.h>

namespace ui::editor {

// What the editor asks of the application beyond the edited SonoCraft: the
// SonoCraft selected in the library, the current product's editor facts and
// the product's settings. The application model implements it
// (AppModelEditorHost); tests give their own.
class EditorHostIf {
public:
    virtual ~EditorHostIf() = default;

    // Empty when nothing is selected.
    virtual juce::String getSelectedSonocraftName() const = 0;
    virtual bool isSelectedSonocraftUser() const = 0;
    virtual bool isSelectedSonocraftFactory() const = 0;

    virtual bool currentProductHasEditor() const = 0;
    virtual bool currentProductHasDipSwitches() const = 0;
    virtual bool currentProductHasExpressionPedal() const = 0;

    // False when the group or the setting is missing.
    virtual bool getSettingValueIndex(const juce::String& group, const juce::String& key, int& value) const = 0;
    // False when the group is missing.
    virtual bool setSettingValue(const juce::String& group, const juce::String& key, int value) = 0;

    // What the popup of a pressed knob draws; null: knobs show no popup.
    virtual const model::TremoloLfoValues* getTremoloLfoValues() const { return nullptr; }
    virtual const model::GainCurveStore* getGainCurves() const { return nullptr; }
};

}  // namespace ui::editor
