#pragma once

#include "ui/editor/EditorLayoutModel.h"
#include "ui/editor/ParameterControlComponentBase.h"
#include "ui/editor/SliderPopup.h"

#include "ui/lookandfeel/KeyboardNavigation.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// The scrollable page of one parameter tab: the controls of the control group
// of its section (and subsection), placed where the layout description says.
class ParameterView : public juce::Component, private juce::ChangeListener, public juce::ChangeBroadcaster {
public:
    ParameterView(EditorModel& model, EditorLayoutModel& layout, const TimerFactory& timers, int section,
                  int subsection);
    ~ParameterView() override;

    void updateModifierLinks();
    void updateSwitchedOffControls();
    void refreshModifierRanges();
    void refreshParameter(int parameter);
    // Every control whose model value differs from the value it last showed.
    void refreshFromModel();

    void paint(juce::Graphics& g) override;
    void resized() override;

    int getSection() const { return section; }
    int getSubsection() const { return subsection; }
    const juce::OwnedArray<ParameterControlComponentBase>& getControls() const { return controls; }
    juce::Viewport& getViewport() { return viewport; }
    // The controls at the places the layout gives them, before scaling.
    juce::Component& getContent() { return content; }
    // How much the controls grow in a view wider than the layout: as much as
    // the view is wider, up to twice their size, never smaller.
    static float computeScale(int viewWidth, int layoutWidth);
    static constexpr float kMaximumScale = 2.0f;
    float getScale() const { return scale; }
    // Shown while one of the view's knobs is pressed; null when the group has none.
    SliderPopup* getSliderPopup() const { return sliderPopup.get(); }

    // A control for "Control type" t: 1 on/off, 2 drop-down, other knob (types
    // 3 to 5 are the same controls starting a new row).
    static std::unique_ptr<ParameterControlComponentBase> makeControl(EditorModel& model, const TimerFactory& timers,
                                                                      int controlType, int section, int parameter,
                                                                      const juce::String& name);

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    const EditorLayoutModel::ControlGroup* findGroup() const;
    void createSliderPopup(int popupType);

    EditorModel& model;
    EditorLayoutModel& layout;
    const int section;
    const int subsection;
    // Outlives the knobs that point to it.
    std::unique_ptr<SliderPopup> sliderPopup;
    juce::Viewport viewport;
    // A control Tab reaches below or above the view scrolls into it.
    keyboard::ScrollToFocus scrollToFocus{viewport};
    // What the viewport scrolls: the content at its scaled size.
    juce::Component scaledContent;
    juce::Component content;
    float scale = 1.0f;
    juce::OwnedArray<ParameterControlComponentBase> controls;
};

}  // namespace ui::editor
