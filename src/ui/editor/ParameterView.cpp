#include "ui/editor/ParameterView.h"

#include "ui/editor/ParameterControlComponentComboBox.h"
#include "ui/editor/ParameterControlComponentOnOff.h"
#include "ui/editor/ParameterControlComponentSlider.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui::editor {
namespace {

const juce::Array<juce::var>* controlsOf(const juce::var& group) {
    return group["ParameterView controls"].getArray();
}

int intOr(const juce::var& object, const char* key, int fallback) {
    return object.hasProperty(key) ? (int)object[key] : fallback;
}

}  // namespace

std::unique_ptr<ParameterControlComponentBase> ParameterView::makeControl(EditorModel& model,
                                                                          const TimerFactory& timers, int controlType,
                                                                          int section, int parameter,
                                                                          const juce::String& name) {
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
    const auto group = readGroup();
    if (const auto* elements = controlsOf(group)) {
        addAndMakeVisible(viewport);
        viewport.setViewedComponent(&content, false);
        viewport.setScrollBarsShown(true, false, true, false);
        for (const auto& element : *elements) {
            auto control = makeControl(model, timers, intOr(element, "Control type", -1), section,
                                       intOr(element, "Control parameter id", -1), element["Control name"].toString());
            control->isOnlyVisibleInTheZaziredArive = (bool)element["isOnlyVisibleInTheZaziredArive"] ? 1 : 0;
            control->addChangeListener(this);
            content.addAndMakeVisible(*control);
            controls.add(control.release());
        }
    }
    if ((bool)group["ShouldShowSliderPopUp"])
        createSliderPopup(intOr(group, "SliderPopupType", -1));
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
    if (lfoValues == nullptr || gainCurves == nullptr)
        return;
    sliderPopup = std::make_unique<SliderPopup>(popupType, *lfoValues, *gainCurves,
                                                [] { invokeApplicationCommand(SliderPopup::kUpdateSpecialTabs); });
    addChildComponent(*sliderPopup);  // above the viewport
    for (auto* control : controls)
        if (auto* knob = dynamic_cast<ParameterControlComponentSlider*>(control))
            knob->setSliderPopup(sliderPopup.get());
}

juce::var ParameterView::readGroup() const {
    return juce::JSON::parse(layout.getControlGroupJson(section, subsection));
}

void ParameterView::resized() {
    if (getWidth() <= 0)
        return;
    if (sliderPopup != nullptr)
        sliderPopup->setBounds(0, 0, getWidth(), getHeight() / 2);
    const auto group = readGroup();
    const auto* elements = controlsOf(group);
    if (elements != nullptr && elements->size() == controls.size())
        for (int i = 0; i < controls.size(); ++i) {
            const auto& e = elements->getReference(i);
            controls[i]->setBounds((int)e["x"], (int)e["y"], (int)e["w"], (int)e["h"]);
        }
    viewport.setBounds(getLocalBounds());
    content.setBounds(0, 0, (int)group["ContentView width"] - viewport.getScrollBarThickness(),
                      (int)group["ContentView height"]);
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
    const auto group = readGroup();
    const auto* elements = controlsOf(group);
    if (elements == nullptr || elements->size() != controls.size())
        return;
    for (int i = 0; i < controls.size(); ++i) {
        auto& binding = controls[i]->getBinding();
        binding.links.clear();
        const auto& element = elements->getReference(i);
        for (const auto& [key, visible] :
             {std::pair{"controlledByVisibleModifierIDs", true}, std::pair{"controlledByHiddenModifierIDs", false}})
            if (const auto* ids = element[key].getArray())
                for (const auto& id : *ids)
                    binding.addModifierLink(model, id.toString(), visible);
        binding.sortLinks();
    }
    repaint();
}

void ParameterView::refreshModifierRanges() {
    for (auto* control : controls)
        control->refreshModifierRanges();
}

void ParameterView::refreshParameter(int parameter) {
    for (auto* control : controls)
        if (control->getBinding().parameter == parameter)
            control->updateFromModel();
}

void ParameterView::refreshFromModel() {
    for (auto* control : controls) {
        auto& binding = control->getBinding();
        const int value = model.getParameterValue(binding.section, binding.parameter);
        if (value == binding.cachedValue)
            continue;
        control->updateFromModel();
        binding.cachedValue = value;
    }
}

void ParameterView::changeListenerCallback(juce::ChangeBroadcaster* source) {
    for (auto* control : controls)
        if (control == source) {
            const auto& binding = control->getBinding();
            if (model.controlsVisibilityOfOthers(binding.section, binding.parameter))
                sendChangeMessage();
            return;
        }
}

}  // namespace ui::editor
