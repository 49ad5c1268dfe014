#pragma once

#include "ui/editor/EditorContent.h"

namespace ui::editor {

// The editor pane: holds at most one page (EditorContent) for the SonoCraft
// in the current slot and forwards the application's calls to it; without a
// page every call does nothing. Message thread only.
class Editor : public juce::Component {
public:
    Editor(EditorModel& model, EditorLayoutModel& layout, TimerFactory timers, EditorTabFactoryIf* tabs = nullptr);
    ~Editor() override;

    // A new page from the current layout description, when the current
    // product has an editor; otherwise the page stays as it is.
    void recreateContent();
    void deleteContent();
    EditorContent* getContent() const { return content.get(); }

    void setPresetNameText(const juce::String& text);
    void showSavingStatus();
    void showSavingSucceeded();
    void showSavingFailed();
    // Changed control values, then the modifier views with their curves.
    void refreshFromModel();
    void updateModifierLinks();
    void refreshModifierRanges();
    int commitModifierCurves();
    void refreshSpecialWindows();
    void showPotentiometerPositions();
    void refreshToggles();
    void refreshDipSwitches();
    void refreshExpressionPedalState();
    void applyProductSettingsJson(const juce::String& text);
    void showGainCurves();
    void showExpressionPedalMappings(const model::PedalSwitchState& switches);
    void setExpressionPedalPosition(int16_t position);

    void resized() override;

private:
    EditorModel& model;
    EditorLayoutModel& layout;
    TimerFactory timers;
    EditorTabFactoryIf* tabFactory;
    std::unique_ptr<EditorContent> content;
};

}  // namespace ui::editor
