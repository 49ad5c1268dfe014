/*
 * Builds one page of parameter controls from a layout group and keeps them in step with the model.
 * The constructor makes one control per placement, in order, so control i belongs to placement i;
 * resized() and updateModifierLinks() depend on that and leave cells and links alone when the
 * counts differ. The controls sit in content, which is scaled inside scaledContent, which the
 * viewport scrolls. Model values come in through the refresh methods, while a control's change
 * goes out as a change message when it governs other controls.
 */
#include "ui/editor/ParameterView.h"

#include "ui/editor/ParameterControlComponentComboBox.h"
#include "ui/editor/ParameterControlComponentOnOff.h"
#include "ui/editor/ParameterControlComponentSlider.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui::editor {

std::unique_ptr<ParameterControlComponentBase> ParameterView::makeControl(EditorModel& model,
                                                                          const TimerFactory& timers, int controlType,
                                                                          int section, int parameter,
                                                                          const juce::String& name) {
    // Types 4 and 5 leave 1 and 2, and type 3 leaves 0, a knob. A type of -1 stays -1 and so also
    // becomes a knob.
    switch (controlType % 3) {  // the remainder keeps the sign
        case 1:
            return std::make_unique<ParameterControlComponentOnOff>(model, timers, section, parameter, name);
        case 2:
            return std::make_unique<ParameterControlComponentComboBox>(model, timers, section, parameter, name);
        default:
            return std::make_unique<ParameterControlComponentSlider>(model, timers, section, parameter, name);
    }
}

ParameterView::ParameterView(EditorModel& editorModel, EditorLayoutModel& layoutModel, const TimerFactory& timers,
                             int s, int k)
    : model(editorModel), layout(layoutModel), section(s), subsection(k) {
    const auto* group = findGroup();
    if (group != nullptr) {
        addAndMakeVisible(viewport);
        scaledContent.addAndMakeVisible(content);
        // False keeps ownership here: scaledContent is a member, so the viewport must not delete
        // it.
        viewport.setViewedComponent(&scaledContent, false);
        viewport.setScrollBarsShown(true, false, true, false);
        // The controls take the keyboard, not the area that scrolls them; the
        // page keeps it when its tab is brought to the front, where the
        // toolkit would give it to the first control and ring that.
        viewport.setWantsKeyboardFocus(false);
        keyboard::ReadingOrderTraverser::holdKeyboardWithoutAStop(*this);
        for (const auto& placement : group->placements) {
            auto control =
                makeControl(model, timers, placement.controlType, section, placement.parameterId, placement.name);
            control->addChangeListener(this);
            content.addAndMakeVisible(*control);
            controls.add(control.release());
        }
        // The popup comes after the loop because createSliderPopup() hands it to the knobs already
        // made.
        if (group->shouldShowSliderPopUp)
            createSliderPopup(group->sliderPopupType);
    }
    updateSwitchedOffControls();
    updateModifierLinks();
}

ParameterView::~ParameterView() {
    for (auto* control : controls)
        control->removeChangeListener(this);
}

void ParameterView::createSliderPopup(int popupType) {
    const auto* lfoValues = model.getHost().getTremoloLfoValues();
    const auto* gainCurves = model.getHost().getGainCurves();
    // Without both tables there is no popup; the knobs keep their null pointer, which they check
    // before use.
    if (lfoValues == nullptr || gainCurves == nullptr)
        return;
    sliderPopup = std::make_unique<SliderPopup>(popupType, *lfoValues, *gainCurves,
                                                [] { invokeApplicationCommand(SliderPopup::kUpdateSpecialTabs); });
    addChildComponent(*sliderPopup);  // above the viewport
    for (auto* control : controls)
        if (auto* knob = dynamic_cast<ParameterControlComponentSlider*>(control))
            knob->setSliderPopup(sliderPopup.get());
}

const EditorLayoutModel::ControlGroup* ParameterView::findGroup() const {
    // Looked up each time: a rebuild of the layout replaces its groups.
    return layout.findControlGroup(section, subsection);
}

void ParameterView::resized() {
    if (getWidth() <= 0)
        return;
    if (sliderPopup != nullptr)
        sliderPopup->setBounds(0, 0, getWidth(), getHeight() / 2);
    const auto* group = findGroup();
    if (group != nullptr && group->placements.size() == controls.size())
        for (int i = 0; i < controls.size(); ++i)
            controls[i]->setBounds(group->placements.getReference(i).cell);
    viewport.setBounds(getLocalBounds());
    const int layoutWidth = group != nullptr ? group->contentWidth : 0;
    content.setBounds(0, 0, layoutWidth - viewport.getScrollBarThickness(),
                      group != nullptr ? group->contentHeight : 0);
    // A layout 400 wide in a view 600 wide gives 1.5. With a scroll bar 8 thick, content stays 392
    // wide and scaledContent becomes 588, since a transform doesn't change a component's own size
    // and the viewport scrolls by that size.
    scale = computeScale(getWidth(), layoutWidth);
    content.setTransform(juce::AffineTransform::scale(scale));
    scaledContent.setSize(juce::roundToInt(static_cast<float>(content.getWidth()) * scale),
                          juce::roundToInt(static_cast<float>(content.getHeight()) * scale));
}

float ParameterView::computeScale(int viewWidth, int layoutWidth) {
    // No group gives a width of 0, which must not be divided by. Otherwise a layout of 400 stays
    // at 1 in a view of 300 and stops at 2 in a view of 1000.
    if (layoutWidth <= 0)
        return 1.0f;
    return juce::jlimit(1.0f, kMaximumScale, static_cast<float>(viewWidth) / static_cast<float>(layoutWidth));
}

void ParameterView::paint(juce::Graphics& g) {
    g.fillAll(palette::dark);
}

void ParameterView::updateSwitchedOffControls() {
    for (auto* control : controls) {
        const auto& binding = control->getBinding();
        control->setEnabled(!model.isParameterSwitchedOff(binding.section, binding.parameter));
    }
}

void ParameterView::updateModifierLinks() {
    const auto* group = findGroup();
    if (group == nullptr || group->placements.size() != controls.size())
        return;
    for (int i = 0; i < controls.size(); ++i) {
        auto& binding = controls[i]->getBinding();
        // Cleared first, so a repeated call doesn't add each link twice; sorted once both lists
        // are in.
        binding.links.clear();
        const auto& placement = group->placements.getReference(i);
        for (const auto& id : placement.visibleModifierIds)
            binding.addModifierLink(model, id, true);
        for (const auto& id : placement.hiddenModifierIds)
            binding.addModifierLink(model, id, false);
        binding.sortLinks();
    }
    repaint();
}

void ParameterView::refreshModifierRanges() {
    for (auto* control : controls)
        control->refreshModifierRanges();
}

void ParameterView::refreshParameter(int parameter) {
    // Updates without comparing values and matches the parameter alone; the caller in
    // ParameterViews has picked the views by section.
    for (auto* control : controls)
        if (control->getBinding().parameter == parameter)
            control->updateFromModel();
}

void ParameterView::refreshFromModel() {
    for (auto* control : controls) {
        auto& binding = control->getBinding();
        const int value = model.getParameterValue(binding.section, binding.parameter);
        // The cached value alone isn't enough: with 40 cached, a knob the user turned to 55 shows
        // 55, and if the model holds 40 again the cache matches while the label doesn't.
        if (value == binding.cachedValue && control->showsValue(value))
            continue;
        control->updateFromModel();
        binding.cachedValue = value;
    }
}

void ParameterView::changeListenerCallback(juce::ChangeBroadcaster* source) {
    for (auto* control : controls)
        if (control == source) {
            const auto& binding = control->getBinding();
            // Passed on because the controls it governs may be in other views; ParameterViews then
            // updates them all.
            if (model.controlsVisibilityOfOthers(binding.section, binding.parameter))
                sendChangeMessage();
            return;
        }
}

}  // namespace ui::editor
