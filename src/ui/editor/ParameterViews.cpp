/*
 * Owns the parameter views and passes refresh, link and size requests on to them; a view returned
 * by createView() stays valid until clear() or destruction.
 */
#include "ui/editor/ParameterViews.h"

namespace ui::editor {

ParameterViews::ParameterViews(EditorModel& editorModel, EditorLayoutModel& layoutModel, TimerFactory factory)
    : model(editorModel), layout(layoutModel), timers(std::move(factory)) {}

ParameterViews::~ParameterViews() {
    clear();
}

ParameterView* ParameterViews::createView(int section, int subsection) {
    auto* view = views.add(new ParameterView(model, layout, timers, section, subsection));
    view->addChangeListener(this);
    return view;
}

void ParameterViews::updateAllModifierLinks() {
    for (auto* view : views)
        view->updateModifierLinks();
}

void ParameterViews::refreshAllModifierRanges() {
    for (auto* view : views)
        view->refreshModifierRanges();
}

void ParameterViews::refreshAllFromModel() {
    for (auto* view : views)
        view->refreshFromModel();
}

void ParameterViews::refreshParameter(int section, int parameter) {
    for (auto* view : views)
        if (view->getSection() == section)
            view->refreshParameter(parameter);
}

// Calls resized() directly, since setting an unchanged size would not lead JUCE to lay the
// controls out again.
void ParameterViews::resizeAll() {
    for (auto* view : views)
        view->resized();
}

void ParameterViews::clear() {
    for (auto* view : views)
        view->removeChangeListener(this);
    views.clear();
}

// The sender isn't looked at, as the pass reads the state of each control from the model.
void ParameterViews::changeListenerCallback(juce::ChangeBroadcaster*) {
    for (auto* view : views)
        view->updateSwitchedOffControls();
}

}  // namespace ui::editor
