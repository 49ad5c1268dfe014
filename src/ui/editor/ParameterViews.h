#pragma once

#include "ui/editor/ParameterView.h"

namespace ui::editor {

// Every parameter view of the editor page, in creation order. When a control
// that switches others changes, the switched-off pass runs on every view.
class ParameterViews : private juce::ChangeListener {
public:
    ParameterViews(EditorModel& model, EditorLayoutModel& layout, TimerFactory timers);
    ~ParameterViews() override;

    ParameterView* createView(int section, int subsection);

    void updateAllModifierLinks();
    void refreshAllModifierRanges();
    void refreshAllFromModel();
    void refreshParameter(int section, int parameter);
    void resizeAll();
    void clear();

    const juce::OwnedArray<ParameterView>& getViews() const { return views; }

private:
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    EditorModel& model;
    EditorLayoutModel& layout;
    TimerFactory timers;
    juce::OwnedArray<ParameterView> views;
};

}  // namespace ui::editor
