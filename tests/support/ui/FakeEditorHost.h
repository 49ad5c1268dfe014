/*
 * Plays the application for the editor: identity, product features and model pointers come
 * straight from public fields. Settings are the one part that works both ways, as a value written
 * through setSettingValue is found again by getSettingValueIndex under the same group and key.
 */
#pragma once

#include "ui/editor/EditorHostIf.h"

#include <map>
#include <utility>

namespace ui::editor::testing {

// The application side of the editor with plain fields a test sets.
class FakeEditorHost : public EditorHostIf {
public:
    juce::String getEditedSonocraftId() const override { return editedId; }
    juce::String getEditedSonocraftName() const override { return editedName; }
    bool isEditedSonocraftUser() const override { return editedIsUser; }
    bool isEditedSonocraftFactory() const override { return editedIsFactory; }
    bool currentProductHasEditor() const override { return hasEditor; }
    bool currentProductHasDipSwitches() const override { return hasDipSwitches; }
    bool currentProductHasExpressionPedal() const override { return hasExpressionPedal; }

    bool getSettingValueIndex(const juce::String& group, const juce::String& key, int& value) const override {
        const auto found = settings.find({group, key});
        // A setting never written leaves value as the caller had it, so a test can tell it from
        // one stored as 0.
        if (found == settings.end())
            return false;
        value = found->second;
        return true;
    }
    bool setSettingValue(const juce::String& group, const juce::String& key, int value) override {
        // Overwrites an earlier value for the same pair; no range is checked.
        settings[{group, key}] = value;
        return true;
    }
    const model::TremoloLfoValues* getTremoloLfoValues() const override { return lfoValues; }
    const model::GainCurveStore* getGainCurves() const override { return gainCurves; }

    juce::String editedId, editedName;
    bool editedIsUser = false;
    bool editedIsFactory = false;
    bool hasEditor = true;
    bool hasDipSwitches = false;
    bool hasExpressionPedal = false;
    std::map<std::pair<juce::String, juce::String>, int> settings;
    // Neither this pointer nor the next is owned: what a test assigns must outlive its use by the
    // editor. Null is what the editor gets until then.
    const model::TremoloLfoValues* lfoValues = nullptr;
    const model::GainCurveStore* gainCurves = nullptr;
};

}  // namespace ui::editor::testing
