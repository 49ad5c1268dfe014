/*
 * Presents a parameter as a drop-down with one item per value that has a text. Item ids are the
 * value plus one, because id 0 means no selection, and each path between box and model applies
 * that shift. A user's choice is written to the model and broadcast; updateFromModel sets the
 * selection silently, so it does not write back, and then broadcasts too.
 */
#include "ui/editor/ParameterControlComponentComboBox.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui::editor {

// For w = 200, h = 80 and an icon width of 20, the box is at y = 40 and the icon, 13 high, at x =
// 200 - 17 - 20 = 163 and y = 17 + 40 - 6 = 51, centred on the box's middle.
ParameterControlComponentComboBox::Layout ParameterControlComponentComboBox::computeLayout(
    int w, int h, const std::function<int(int)>& iconWidthForHeight) {
    Layout layout;
    layout.box = {0, h / 2, w, kBoxHeight};
    layout.name = {0, 0, w, h / 2};
    const int iconHeight = h / 6;
    const int iconWidth = iconWidthForHeight(iconHeight);
    layout.icon = {w - kBoxHeight / 2 - iconWidth, kBoxHeight / 2 + layout.box.getY() - h / 12, iconWidth, iconHeight};
    return layout;
}

ParameterControlComponentComboBox::ParameterControlComponentComboBox(EditorModel& editorModel,
                                                                     const TimerFactory& timerFactory, int section,
                                                                     int parameter, const juce::String& name)
    : ParameterControlComponentBase(editorModel, timerFactory, section, parameter, name), comboBox(name) {
    nameLabel.setText(name, juce::dontSendNotification);
    nameLabel.setEditable(false);
    nameLabel.setJustificationType(juce::Justification::centredLeft);
    nameLabel.setColour(juce::Label::textColourId, palette::nearWhite);
    nameLabel.setFont(makeSansFont16());
    addAndMakeVisible(nameLabel);

    for (int v = binding.minimum; v <= binding.maximum; ++v) {
        juce::String valueText;
        juce::String unitText;
        model.formatParameterValue(section, parameter, v, valueText, unitText);
        const auto text = (valueText + " " + unitText).trim();
        // Item id 0 cannot exist, so the value -1 gets no item.
        if (text.isEmpty() || v + 1 == 0)
            continue;
        comboBox.addItem(text, v + 1);
        comboBox.addSeparator();
    }
    // Selected before the listener is added and without notification, so building the control does
    // not count as a user change.
    comboBox.setSelectedId(binding.cachedValue + 1, juce::dontSendNotification);
    comboBox.addListener(this);
    addAndMakeVisible(comboBox);
    // Has to follow both addAndMakeVisible calls, since it reaches only the children present at
    // that moment.
    listenToChildren();
}

ParameterControlComponentComboBox::~ParameterControlComponentComboBox() {
    comboBox.removeListener(this);
}

void ParameterControlComponentComboBox::valueChangedByUser() {
    model.setParameterValue(binding.section, binding.parameter, comboBox.getSelectedId() - 1);
    sendChangeMessage();
}

void ParameterControlComponentComboBox::updateFromModel() {
    comboBox.setSelectedId(model.getParameterValue(binding.section, binding.parameter) + 1, juce::dontSendNotification);
    sendChangeMessage();
}

bool ParameterControlComponentComboBox::showsValue(int value) const {
    return comboBox.getSelectedId() - 1 == value;
}

void ParameterControlComponentComboBox::resized() {
    const auto layout = computeLayout(getWidth(), getHeight(), [this](int h) { return iconWidthFor(h); });
    comboBox.setBounds(layout.box);
    nameLabel.setBounds(layout.name);
    setIconBounds(layout.icon);
}

void ParameterControlComponentComboBox::paint(juce::Graphics& g) {
    if (isOnlyVisibleInTheZaziredArive == 1) {
        g.setColour(juce::Colours::red.withAlpha(0.1f));
        g.fillRoundedRectangle(getLocalBounds().reduced(3).toFloat(), 4.0f);
    }
}

// The icon lies inside the box's area, so drawn in paint it would be covered by the box.
void ParameterControlComponentComboBox::paintOverChildren(juce::Graphics& g) {
    paintIcon(g, palette::nearWhite, palette::dark);
}

}  // namespace ui::editor
