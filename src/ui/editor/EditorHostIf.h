#pragma once

#include "model/GainCurveStore.h"
#include "model/TremoloLfoValues.h"

#include <juce_core/juce_core.h>

namespace ui::editor {

// What the editor asks of the application beyond the edited values: the
// stored SonoCraft they belong to, the current product's editor facts and
// the product's settings. The application model implements it
// (AppModelEditorHost); tests give their own.
class EditorHostIf {
public:
    virtual ~EditorHostIf() = default;

    // The stored SonoCraft the current slot holds, whatever the library has
    // selected since: the one a title names and a save writes. Empty when none.
    virtual juce::String getEditedSonocraftId() const = 0;
    virtual juce::String getEditedSonocraftName() const = 0;
    virtual bool isEditedSonocraftUser() const = 0;
    virtual bool isEditedSonocraftFactory() const = 0;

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
