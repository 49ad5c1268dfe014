/*
 * Gives the developer views their common fonts, colours and row geometry. The set-up functions add
 * a component to its parent and style it, but leave its bounds to the view, which can take them
 * from the rectangle functions.
 */
#include "developer/DeveloperStyle.h"

#include "ui/lookandfeel/Fonts.h"

namespace developer::style {

juce::Font labelFont() {
    return ui::makeSansFont16();
}

juce::Font consoleFont() {
    return juce::Font(juce::Font::getDefaultMonospacedFontName(), 12.0f, juce::Font::plain);
}

void setUpReadoutLabel(juce::Component& parent, juce::Label& label, const juce::Font& font) {
    parent.addAndMakeVisible(label);
    label.setJustificationType(juce::Justification::topLeft);
    label.setColour(juce::Label::textColourId, kText);
    label.setFont(font);
}

void setUpCaptionLabel(juce::Component& parent, juce::Label& label, const juce::String& text) {
    parent.addAndMakeVisible(label);
    // Listeners are not told of this first text, as it is no edit by the user.
    label.setText(text, juce::dontSendNotification);
    label.setJustificationType(juce::Justification::centred);
    label.setColour(juce::Label::textColourId, kText);
    label.setFont(labelFont());
}

void setUpTextButton(juce::Component& parent, ui::ImageAndTextButtonWithBorder& button, const juce::String& text,
                     std::function<void()> onClick) {
    parent.addAndMakeVisible(button);
    button.setButtonText(text);
    button.setTextOnly(true);
    button.onClick = std::move(onClick);
}

void setUpConsole(juce::Component& parent, juce::TextEditor& console, juce::Colour textColour) {
    parent.addAndMakeVisible(console);
    console.setReadOnly(true);
    console.setCaretVisible(false);
    console.setMultiLine(true, true);
    // Font and text colour apply to text added later, so a console must be set up before anything
    // is written to it.
    console.setFont(consoleFont());
    console.setColour(juce::TextEditor::backgroundColourId, juce::Colours::black);
    console.setColour(juce::TextEditor::textColourId, textColour);
}

juce::Rectangle<int> readoutBounds(juce::Rectangle<int> viewBounds) {
    // Only the size of the view counts: 500 by 300 gives 464 by 264 at (18, 18).
    return {18, 18, viewBounds.getWidth() - 36, viewBounds.getHeight() - 36};
}

juce::Rectangle<int> fullRow(int width, int y) {
    return {5, y, width - 10, 55};
}

juce::Rectangle<int> centredButtonRow(int width, int y) {
    // For a width of 600 the button starts at 295 - 100 = 195 and is 200 wide.
    return {(width - 10) / 2 - width / 6, y, width / 3, 55};
}

}  // namespace developer::style
