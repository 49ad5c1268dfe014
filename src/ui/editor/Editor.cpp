/*
 * Owns the editor's page and replaces it as a whole when the layout changes. The unplugged state
 * is kept here as well as in the page, so it survives the page.
 */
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
    // The old page goes first, so that it leaves the model's edit listeners before the new one
    // joins them.
    content.reset();
    content = std::make_unique<EditorContent>(model, layout, timers, tabFactory);
    content->setPedalUnplugged(pedalUnplugged);
    content->setBounds(getLocalBounds());
    addAndMakeVisible(*content);
    resized();
}

void Editor::setPedalUnplugged(bool unplugged) {
    pedalUnplugged = unplugged;
    forward(&EditorContent::setPedalUnplugged, unplugged);
}

void Editor::deleteContent() {
    content.reset();
}

void Editor::resized() {
    if (content != nullptr)
        content->setBounds(getLocalBounds());
    repaint();
}

void Editor::refreshFromModel() {
    if (content == nullptr)
        return;
    // Control values first, then the modifier views, which are asked to reload.
    content->refreshControlValues();
    content->refreshModifierViews(true);
    // Values the slot took anew may have ended its edits, or begun them.
    content->showTitle();
}

int Editor::commitModifierCurves() {
    // Without a page nothing is written, hence 0.
    return content != nullptr ? content->commitModifierCurves() : 0;
}

}  // namespace ui::editor
