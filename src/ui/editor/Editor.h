#pragma once

#include "ui/editor/EditorContent.h"
#include "ui/editor/ExprPedalMappingsWindow.h"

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

    void setPresetNameText(const juce::String& text) { forward(&EditorContent::setTitleText, text); }
    // Kept for the pages made later too.
    void setPedalUnplugged(bool unplugged);
    void showSavingSucceeded() { forward(&EditorContent::showSavingSucceeded); }
    void showSavingFailed() { forward(&EditorContent::showSavingFailed); }
    // Changed control values, then the modifier views with their curves, and the title's marks.
    void refreshFromModel();
    void updateModifierLinks() { forward(&EditorContent::updateModifierLinks); }
    void refreshModifierRanges() { forward(&EditorContent::refreshModifierRanges); }
    int commitModifierCurves();
    void refreshSpecialWindows() { forward(&EditorContent::refreshSpecialWindows); }
    void showPotentiometerPositions() { forward(&EditorContent::showPotentiometerPositions); }
    void refreshToggles() { forward(&EditorContent::refreshToggles); }
    void refreshDipSwitches() { forward(&EditorContent::refreshDipSwitches); }
    void refreshExpressionPedalState() { forward(&EditorContent::refreshExpressionPedalState); }
    void applyProductSettingsJson(const juce::String& text) { forward(&EditorContent::applyProductSettingsJson, text); }
    void showGainCurves() { forward(&EditorContent::showGainCurves); }
    void showExpressionPedalMappings(const model::PedalSwitchState& switches) {
        forward(&EditorContent::showExpressionPedalMappings, switches);
    }
    void setExpressionPedalPosition(int16_t position) { forward(&EditorContent::setExpressionPedalPosition, position); }
    bool hasExpressionPedalMappingsWindow() const {
        return content != nullptr && content->findTab<ExprPedalMappingsWindow>() != nullptr;
    }

    void resized() override;

private:
    template <typename... Parameters, typename... Arguments>
    void forward(void (EditorContent::*operation)(Parameters...), Arguments&&... arguments) {
        if (content != nullptr)
            (content.get()->*operation)(std::forward<Arguments>(arguments)...);
    }

    EditorModel& model;
    EditorLayoutModel& layout;
    TimerFactory timers;
    EditorTabFactoryIf* tabFactory;
    std::unique_ptr<EditorContent> content;
    bool pedalUnplugged = false;
};

}  // namespace ui::editor
