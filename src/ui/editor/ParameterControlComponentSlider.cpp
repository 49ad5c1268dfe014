/*
 * Joins a rotary slider, three text labels and the parameter model so that a change on one side
 * reaches the others. A turn or a key step goes from the slider through sliderValueChanged() to
 * valueChangedByUser(), which writes the label and the model; typed text goes to the model first
 * and comes back from there. A model change runs the other way: updateFromModel() stores the
 * target in the binding, and a timer walks the slider to it without notifying listeners, so no
 * step is written back.
 */
#include "ui/editor/ParameterControlComponentSlider.h"

#include "ui/editor/SliderPopup.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

#include <cmath>

namespace ui::editor {
namespace {

constexpr int kNameLabelHeight = 17;
// JUCE measures these angles clockwise from the top, so 1.3 pi to 2.7 pi is a sweep of 252 degrees
// with its middle, 2 pi, pointing straight up.
constexpr float kRotaryStart = 1.3f * juce::MathConstants<float>::pi;
constexpr float kRotaryEnd = 2.7f * juce::MathConstants<float>::pi;

}  // namespace

ParameterControlComponentSlider::Layout ParameterControlComponentSlider::computeLayout(
    int w, int h, const std::function<int(int)>& iconWidthForHeight) {
    Layout layout;
    layout.slider = {0, 0, w, h};
    layout.unit = {0, w / 2 + 12, w, w / 2};
    const int nameOffset = (int)(kNameLabelHeight * 1.1);
    layout.name = {0, layout.slider.getBottom() - nameOffset, w, kNameLabelHeight};
    const int iconHeight = (int)((h / 6) * 0.55);
    const int iconWidth = iconWidthForHeight(iconHeight);
    layout.icon = {w / 2 - iconWidth / 2, (int)(h / 4.5), iconWidth, iconHeight};
    return layout;
}

ParameterControlComponentSlider::ParameterControlComponentSlider(EditorModel& editorModel,
                                                                 const TimerFactory& timerFactory, int section,
                                                                 int parameter, const juce::String& name)
    : ParameterControlComponentBase(editorModel, timerFactory, section, parameter, name), slider(name) {
    nameLabel.setText(name, juce::dontSendNotification);
    nameLabel.setEditable(false);
    nameLabel.setJustificationType(juce::Justification::centred);
    nameLabel.setColour(juce::Label::textColourId, palette::nearWhite);
    nameLabel.setFont(makeSansFont14());

    valueLabel.setJustificationType(juce::Justification::centred);
    valueLabel.setFont(makeSansFont28().boldened());
    valueLabel.setColour(juce::Label::textColourId, palette::nearWhite);
    valueLabel.addListener(this);

    unitLabel.setJustificationType(juce::Justification::centredTop);
    unitLabel.setColour(juce::Label::textColourId, palette::nearWhite);
    unitLabel.setFont(makeSansFont14());

    slider.setRotaryParameters(kRotaryStart, kRotaryEnd, true);
    slider.setSliderStyle(juce::Slider::RotaryVerticalDrag);
    slider.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    if (binding.maximum > binding.minimum)
        slider.setRange(binding.minimum, binding.maximum, 1.0);
    else
        slider.setRange(binding.minimum, binding.minimum + 1, 1.0);  // a fixed parameter still draws
    slider.setSliderSnapsToMousePosition(true);
    slider.setScrollWheelEnabled(false);
    slider.setWantsKeyboardFocus(false);
    widestValue = measureWidestValue();
    showValue(binding.cachedValue);
    slider.setValue(binding.cachedValue, juce::sendNotificationAsync);
    slider.addListener(this);

    for (auto* child : {(juce::Component*)&nameLabel, (juce::Component*)&valueLabel, (juce::Component*)&unitLabel})
        addAndMakeVisible(child);
    addAndMakeVisible(slider);
    slider.setAlwaysOnTop(true);
    // The typed value needs the label above the knob while it is edited.
    valueLabel.onEditorShow = [this] { valueLabel.toFront(false); };
    valueLabel.onEditorHide = [this] {
        slider.toFront(false);
        // The keyboard stays on the knob once a typed value is set or
        // dropped, unless a click took it elsewhere.
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        if (isShowing() && (focused == nullptr || isParentOf(focused)))
            grabKeyboardFocus();
    };
    setWantsKeyboardFocus(true);
    listenToChildren();
}

ParameterControlComponentSlider::~ParameterControlComponentSlider() {
    timers->stopTimer(kAnimationTimer);
    slider.removeListener(this);
    valueLabel.removeListener(this);
}

// Texts are set without notification, as labelTextChanged() would otherwise take a formatted value
// for typed input. lastShown is kept for showsValue().
void ParameterControlComponentSlider::showValue(int value) {
    lastShown = value;
    juce::String valueText;
    juce::String unitText;
    model.formatParameterValue(binding.section, binding.parameter, value, valueText, unitText);
    valueLabel.setText(valueText, juce::dontSendNotification);
    unitLabel.setText(unitText, juce::dontSendNotification);
}

float ParameterControlComponentSlider::measureWidestValue() const {
    const auto font = makeSansFont28().boldened();
    // 64 bits hold the span of a full int range and its product with n. A range of 0 to 5 has each
    // value measured; 0 to 1000 is cut to 256 steps, so n = 1 measures 3 (1000 / 256) and n = 256
    // measures 1000. Equal bounds measure the one value there is.
    const int64_t span = static_cast<int64_t>(binding.maximum) - binding.minimum;
    const int steps = static_cast<int>(juce::jmin<int64_t>(span, kMeasuredValues));
    float widest = 0.0f;
    for (int n = 0; n <= steps; ++n) {
        const auto value = static_cast<int>(binding.minimum + (steps > 0 ? span * n / steps : 0));
        juce::String valueText;
        juce::String unitText;
        model.formatParameterValue(binding.section, binding.parameter, value, valueText, unitText);
        widest = juce::jmax(widest, font.getStringWidthFloat(valueText));
    }
    return widest;
}

float ParameterControlComponentSlider::valueFontHeight(float fullHeight, float room, float widestAtFullHeight) {
    if (widestAtFullHeight <= room)
        return fullHeight;
    // Text width is taken as proportional to height: a full height of 28 with 56 of room and text
    // 80 wide gives 19.6. The floor of 1 keeps the height positive when the room is zero or less.
    return juce::jmax(1.0f, fullHeight * room / widestAtFullHeight);
}

void ParameterControlComponentSlider::sliderValueChanged(juce::Slider*) {
    valueChangedByUser();
}

// The change message goes out whether or not the model took a new value; the pending state starts
// if setParameterValue() returned true. cachedValue is not written here.
void ParameterControlComponentSlider::valueChangedByUser() {
    const int v = (int)slider.getValue();
    showValue(v);
    const bool changed = model.setParameterValue(binding.section, binding.parameter, v);
    if (sliderPopup != nullptr)
        sliderPopup->showFor(*this);
    sendChangeMessage();
    if (changed)
        startPendingChange();
}

void ParameterControlComponentSlider::labelTextChanged(juce::Label*) {
    const bool changed =
        model.setParameterValueFromText(binding.section, binding.parameter, valueLabel.getText().trim());
    // The value is read back so that refused text gives way to what the model holds. showValue()
    // is called directly because a slider already at this value sends no notice, and the label
    // would keep the typed characters.
    const int current = model.getParameterValue(binding.section, binding.parameter);
    slider.setValue(current, juce::sendNotificationAsync);
    showValue(current);
    if (changed)
        startPendingChange();
}

void ParameterControlComponentSlider::updateFromModel() {
    binding.cachedValue = model.getParameterValue(binding.section, binding.parameter);
    timers->stopTimer(kAnimationTimer);
    const int x = (int)slider.getValue();
    const int distance = std::abs(x - binding.cachedValue);
    // A fifth of the distance, at least 1: a distance of 23 gives steps of 4, so six ticks move
    // the knob (the last by 3) and a seventh stops the timer. At distance 0 the timer still runs
    // for one tick, which rewrites the text.
    animationStep = distance / 5;
    if (animationStep == 0)
        animationStep = distance == 0 ? 0 : 1;
    timers->startTimer(kAnimationTimer, kAnimationPeriodMs);
    sendChangeMessage();
    stopPendingChange();
}

bool ParameterControlComponentSlider::showsValue(int value) const {
    // During the animation the label shows a value on the way, so the target counts instead;
    // otherwise a refresh in that time would start the animation again.
    if (timers->getTimerInterval(kAnimationTimer) > 0)
        return binding.cachedValue == value;
    return lastShown == value;
}

void ParameterControlComponentSlider::timerFired(int timerId) {
    if (timerId != kAnimationTimer) {
        ParameterControlComponentBase::timerFired(timerId);
        return;
    }
    int c = (int)slider.getValue();
    const int target = binding.cachedValue;
    if (c == target) {
        timers->stopTimer(kAnimationTimer);
    } else {
        const int remaining = std::abs(target - c);
        if (remaining <= animationStep || animationStep <= 0)
            c = target;
        else
            c += target > c ? animationStep : -animationStep;
        // Silent, since a notification would send this in-between value to the model as if the
        // user had chosen it.
        slider.setValue(c, juce::dontSendNotification);
    }
    showValue((int)slider.getValue());
}

void ParameterControlComponentSlider::mouseDown(const juce::MouseEvent&) {
    if (!isEnabled())
        return;
    grabKeyboardFocus();
    if (sliderPopup != nullptr) {
        sliderPopup->showFor(*this);
        sliderPopup->setVisible(true);
    }
}

void ParameterControlComponentSlider::mouseUp(const juce::MouseEvent&) {
    if (sliderPopup != nullptr)
        sliderPopup->setVisible(false);
}

void ParameterControlComponentSlider::mouseDoubleClick(const juce::MouseEvent&) {
    valueLabel.showEditor();
}

bool ParameterControlComponentSlider::keyPressed(const juce::KeyPress& key) {
    const int range = binding.maximum - binding.minimum;
    // A range of 127 gives a page of 12; a range of 5 would give 0, so a page moves by at least 1.
    const int page = juce::jmax(1, range / 10);
    int delta = 0;
    if (key == juce::KeyPress::upKey || key == juce::KeyPress::rightKey)
        delta = 1;
    else if (key == juce::KeyPress::downKey || key == juce::KeyPress::leftKey)
        delta = -1;
    else if (key == juce::KeyPress::pageUpKey)
        delta = page;
    else if (key == juce::KeyPress::pageDownKey)
        delta = -page;
    else if (key == juce::KeyPress::homeKey)
        delta = binding.minimum - (int)slider.getValue();
    else if (key == juce::KeyPress::endKey)
        delta = binding.maximum - (int)slider.getValue();
    else
        return typeValue(key);
    // The slider clamps the sum to its range. A disabled knob changes nothing but still claims
    // these keys, so they don't move on to the parents, where a viewport scrolls on arrows.
    if (isEnabled())
        slider.setValue(slider.getValue() + delta, juce::sendNotificationSync);
    return true;
}

bool ParameterControlComponentSlider::typeValue(const juce::KeyPress& key) {
    const auto character = key.getTextCharacter();
    const bool startsAValue = juce::CharacterFunctions::isDigit(character) || character == '-' || character == '.';
    if (!isEnabled() || (key != juce::KeyPress::returnKey && !startsAValue))
        return false;
    // Return opens the value for typing, a digit starts a new one; Return
    // there sets it, Escape leaves the knob as it was.
    valueLabel.showEditor();
    if (auto* field = valueLabel.getCurrentTextEditor(); field != nullptr && startsAValue) {
        // The key that opened the field isn't typed into it, so its character is put there by
        // hand, with the caret after it: 5 then 0 reads 50.
        field->setText(juce::String::charToString(character), false);
        field->moveCaretToEnd();
    }
    return true;
}

void ParameterControlComponentSlider::resized() {
    const auto layout = computeLayout(getWidth(), getHeight(), [this](int h) { return iconWidthFor(h); });
    slider.setBounds(layout.slider);
    valueLabel.setBoundsRelative(layout.valueFraction.getX(), layout.valueFraction.getY(),
                                 layout.valueFraction.getWidth(), layout.valueFraction.getHeight());
    // Text a knob shows in its place, a list's names among it, is never cut or squeezed.
    const auto room = valueLabel.getBorderSize().subtractedFrom(valueLabel.getLocalBounds()).getWidth();
    // The widest text sets the size, not the current one, so the digits keep one height while the
    // knob turns. The label's bounds have to be set before this, as the room comes from them.
    const auto full = makeSansFont28().boldened();
    valueLabel.setFont(full.withHeight(valueFontHeight(full.getHeight(), static_cast<float>(room), widestValue)));
    unitLabel.setBounds(layout.unit);
    nameLabel.setBounds(layout.name);
    setIconBounds(layout.icon);
}

void ParameterControlComponentSlider::paint(juce::Graphics& g) {
    if (isOnlyVisibleInTheZaziredArive == 1) {
        g.setColour(palette::greyBlue);
        g.fillRoundedRectangle(getLocalBounds().toFloat(), 10.0f);
    }
    paintIcon(g, palette::nearWhite, palette::greyBlue);
    // False while the value's editor has the keyboard, since children aren't counted. The ring is
    // inset by a pixel to stay within the bounds.
    if (hasKeyboardFocus(false)) {
        g.setColour(palette::greyBlue);
        g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(1.0f), 10.0f, 1.0f);
    }
}

}  // namespace ui::editor
