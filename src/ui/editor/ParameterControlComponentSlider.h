#pragma once

#include "ui/editor/ParameterControlComponentBase.h"

namespace ui::editor {

class SliderPopup;

// A rotary knob with the parameter's name, its value (typed in after a double
// click) and its unit. Model changes animate the knob every 25 ms in five
// steps; arrow keys step it by one, page keys by a tenth of the range.
class ParameterControlComponentSlider : public ParameterControlComponentBase,
                                        private juce::Slider::Listener,
                                        private juce::Label::Listener {
public:
    static constexpr int kAnimationTimer = 2;
    static constexpr int kAnimationPeriodMs = 25;

    struct Layout {
        juce::Rectangle<int> slider, unit, name, icon;
        juce::Rectangle<float> valueFraction{0.22f, 0.35f, 0.56f, 0.25f};
    };
    // `iconWidthForHeight` gives the icon's width for a height.
    static Layout computeLayout(int width, int height, const std::function<int(int)>& iconWidthForHeight);
    // The value's font height: the full one unless the widest text the knob
    // shows, that wide at the full height, needs a smaller one to fit `room`.
    static float valueFontHeight(float fullHeight, float room, float widestAtFullHeight);
    // How many of a long range's values are measured for the widest text.
    static constexpr int kMeasuredValues = 256;

    ParameterControlComponentSlider(EditorModel& model, const TimerFactory& timers, int section, int parameter,
                                    const juce::String& name);
    ~ParameterControlComponentSlider() override;

    // The view's popup: shown while the knob is pressed, following its value.
    void setSliderPopup(SliderPopup* popup) { sliderPopup = popup; }

    void valueChangedByUser() override;
    void updateFromModel() override;
    bool showsValue(int value) const override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void focusGained(FocusChangeType) override { repaint(); }
    void focusLost(FocusChangeType) override { repaint(); }
    bool keyPressed(const juce::KeyPress& key) override;

    juce::Slider& getSlider() { return slider; }
    juce::Label& getNameLabel() { return nameLabel; }
    juce::Label& getValueLabel() { return valueLabel; }
    juce::Label& getUnitLabel() { return unitLabel; }
    int getAnimationStep() const { return animationStep; }

private:
    void sliderValueChanged(juce::Slider* changed) override;
    void labelTextChanged(juce::Label* changed) override;
    void timerFired(int timerId) override;
    void showValue(int value);
    // The widest value text over the parameter's range at the full height:
    // every value of a short range (the names of a list), both ends and
    // evenly spaced values between them of a long one.
    float measureWidestValue() const;
    // Return or a first digit opens the value for typing; false for other keys.
    bool typeValue(const juce::KeyPress& key);

    juce::Label nameLabel;
    juce::Label valueLabel;
    juce::Label unitLabel;
    juce::Slider slider;
    int animationStep = 0;
    // The value the label shows, as showValue() last wrote it.
    int lastShown = 0;
    float widestValue = 0.0f;
    SliderPopup* sliderPopup = nullptr;
};

}  // namespace ui::editor
