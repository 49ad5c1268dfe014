#include "ui/editor/Editor.h"

namespace ui::editor {

Editor::Editor(EditorModel& editorModel, EditorLayoutModel& layoutModel, TimerFactory timerFactory,
               EditorTabFactoryIf* tabs)
    : model(editorModel), layout(layoutModel), timers(std::move(timerFactory)), tabFactory(tabs) {}

Editor::~Editor() {
    deleteContent();
}

void Editor::recreateContent() {
    if (!model.getHost().currentProductHasEditor())
        return;
    content.reset();
    content = std::make_unique<EditorContent>(model, layout, timers, tabFactory);
    content->setBounds(getLocalBounds());
    addAndMakeVisible(*content);
    resized();
}

void Editor::deleteContent() {
    content.reset();
}

void Editor::resized() {
    if (content != nullptr)
        content->setBounds(getLocalBounds());
    repaint();
}

void Editor::setPresetNameText(const juce::String& text) {
    if (content != nullptr)
        content->setTitleText(text);
}

void Editor::showSavingStatus() {
    if (content != nullptr)
        content->showSavingStatus();
}

void Editor::showSavingSucceeded() {
    if (content != nullptr)
        content->showSavingSucceeded();
}

void Editor::showSavingFailed() {
    if (content != nullptr)
        content->showSavingFailed();
}

void Editor::refreshFromModel() {
    if (content == nullptr)
        return;
    content->refreshControlValues();
    content->refreshModifierViews(true);
}

void Editor::updateModifierLinks() {
    if (content != nullptr)
        content->updateModifierLinks();
}

int Editor::commitModifierCurves() {
    return content != nullptr ? content->commitModifierCurves() : 0;
}

void Editor::refreshModifierRanges() {
    if (content != nullptr)
        content->refreshModifierRanges();
}

void Editor::refreshSpecialWindows() {
    if (content != nullptr)
        content->refreshSpecialWindows();
}

void Editor::showPotentiometerPositions() {
    if (content != nullptr)
        content->showPotentiometerPositions();
}

void Editor::refreshToggles() {
    if (content != nullptr)
        content->refreshToggles();
}

void Editor::refreshDipSwitches() {
    if (content != nullptr)
        content->refreshDipSwitches();
}

void Editor::refreshExpressionPedalState() {
    if (content != nullptr)
        content->refreshExpressionPedalState();
}

void Editor::applyProductSettingsJson(const juce::String& text) {
    if (content != nullptr)
        content->applyProductSettingsJson(text);
}

void Editor::showGainCurves() {
    if (content != nullptr)
        content->showGainCurves();
}

void Editor::showExpressionPedalMappings(const model::PedalSwitchState& switches) {
    if (content != nullptr)
        content->showExpressionPedalMappings(switches);
}

void Editor::setExpressionPedalPosition(int16_t position) {
    if (content != nullptr)
        content->setExpressionPedalPosition(position);
}

}  // namespace ui::editor
