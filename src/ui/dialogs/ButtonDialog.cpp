#include "ui/dialogs/ButtonDialog.h"

#include "ui/dialogs/MessageLines.h"

#include "ui/pages/CommandIds.h"
#include "ui/lookandfeel/DownscaledImage.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// How tall a text is as a label draws it: every line wrapped at the width.
int heightOfWrappedText(const juce::String& text, const juce::Font& font, int width) {
    juce::GlyphArrangement lines;
    lines.addJustifiedText(font, text, 0.0f, 0.0f, static_cast<float>(width), juce::Justification::centredTop);
    return static_cast<int>(std::ceil(lines.getBoundingBox(0, -1, true).getHeight()));
}

}  // namespace

ButtonDialog::ButtonDialog(const juce::String& titleText, const juce::String& messageText, const juce::Image& iconImage,
                           const juce::StringArray& buttonLabels)
    : title(titleText), message(messageText), defaultIcon(iconImage), icon(iconImage) {
    for (auto* label : {&titleLabel, &messageLabel}) {
        label->setColour(juce::Label::textColourId, palette::nearWhite);
        label->setEditable(false);
        label->setJustificationType(juce::Justification::centredTop);
        addAndMakeVisible(*label);
    }
    titleLabel.setFont(makeSansFont20());
    messageLabel.setFont(makeSansFont16());
    // The label's bounds alone set the message's inset from the card's sides,
    // and a line too long for them wraps rather than being squeezed.
    messageLabel.setBorderSize({1, 0, 1, 0});
    messageLabel.setMinimumHorizontalScale(1.0f);
    titleLabel.setText(title, juce::dontSendNotification);
    shownMessage = message;

    for (const auto& text : buttonLabels) {
        buttons.push_back(std::make_unique<RedButton>(text));
        buttons.back()->setButtonText(text);
        // Tab reaches it; a click leaves the keyboard where it was: in a name
        // field, typing goes on after a refused name.
        buttons.back()->setMouseClickGrabsKeyboardFocus(false);
        addAndMakeVisible(*buttons.back());
    }
    if (buttons.size() == 1)
        setDefaultButton(0);
    resized();
}

ButtonDialog::~ButtonDialog() = default;

juce::Rectangle<int> ButtonDialog::computeIconSquare(int width, float headerHeight) {
    int side = static_cast<int>(std::floor(headerHeight / 5.0f * 1.9f));
    if (side % 2 != 0)
        --side;
    const int y = static_cast<int>(side / 2.7);
    const int x = width / 2 - side / 2;
    return {x, y, side, side};
}

void ButtonDialog::setSizeForMessage(int width, int height, float headerProportion) {
    messageGrowth = 0;
    setHeaderProportion(headerProportion);
    setDialogSize(width, height);
    resized();  // also at the size it had, for the texts and proportion now
    const auto area = messageLabel.getBorderSize().subtractedFrom(messageLabel.getLocalBounds());
    const int growth =
        heightOfWrappedText(messageLabel.getText(), messageLabel.getFont(), area.getWidth()) - area.getHeight();
    if (growth <= 0)
        return;
    // The last line keeps some of the header below it instead of sitting on its edge.
    constexpr int kGapBelowMessage = 8;
    messageGrowth = growth + kGapBelowMessage;
    setHeaderProportion((getHeaderHeight() + static_cast<float>(messageGrowth)) /
                        static_cast<float>(height + messageGrowth));
    setDialogSize(width, height + messageGrowth);
}

std::vector<juce::Rectangle<int>> ButtonDialog::computeButtonBounds(int width, int height,
                                                                    const std::vector<bool>& visible) {
    std::vector<juce::Rectangle<int>> result;
    const int n = static_cast<int>(visible.size());
    if (n == 0)
        return result;
    const int shown = static_cast<int>(std::count(visible.begin(), visible.end(), true));
    const int y = height - bottomMargin - buttonHeight;
    // A lone button keeps the width of its row and stands in the middle;
    // several share the row as if the hidden ones had never been there.
    const int columns = shown > 1 ? shown : n;
    const int buttonWidth = (width - 2 * sideMargin - buttonGap * (columns - 1)) / columns;
    int column = 0;
    for (int i = 0; i < n; ++i) {
        const int x = shown == 1 ? width / 2 - buttonWidth / 2 : sideMargin + column * (buttonWidth + buttonGap);
        result.emplace_back(x, y, buttonWidth, buttonHeight);
        if (visible[static_cast<size_t>(i)] && column + 1 < columns)
            ++column;
    }
    return result;
}

void ButtonDialog::bindButtons(std::initializer_list<std::function<void()>> actions) {
    if (actions.size() != buttons.size())
        return;
    size_t i = 0;
    for (const auto& action : actions)
        buttons[i++]->onClick = action;
}

void ButtonDialog::close() {
    // Reset first: closing can show this same dialog again at once with the
    // next content (a queued notice), which a later reset would wipe.
    resetMessage();
    resetIcon();
    invokeApplicationCommand(commands::dialogShouldGoInvisible);
}

void ButtonDialog::setTitle(const juce::String& text) {
    titleLabel.setText(text, juce::dontSendNotification);
}

void ButtonDialog::resetTitle() {
    setTitle(title);
}

void ButtonDialog::setMessage(const juce::String& text) {
    shownMessage = text;
    wrapMessage();
}

void ButtonDialog::wrapMessage() {
    // Broken into lines here, where a path breaks only between its names:
    // the label would break a word too long for a line anywhere in it.
    const auto area = messageLabel.getBorderSize().subtractedFrom(messageLabel.getLocalBounds());
    messageLabel.setText(wrapMessageLines(shownMessage, messageLabel.getFont(), static_cast<float>(area.getWidth()))
                             .joinIntoString("\n"),
                         juce::dontSendNotification);
}

void ButtonDialog::resetMessage() {
    setMessage(message);
}

void ButtonDialog::setIcon(const juce::Image& image) {
    icon = image;
    repaint();
}

void ButtonDialog::resetIcon() {
    setIcon(defaultIcon);
}

void ButtonDialog::showWarning(const juce::String& text) {
    setMessage(text);
    setIcon(getImageResource("warningdialogicon_png"));
}

RedButton* ButtonDialog::onlyUsableButton() {
    RedButton* found = nullptr;
    for (const auto& button : buttons) {
        if (!isUsable(*button))
            continue;
        if (found != nullptr)
            return nullptr;
        found = button.get();
    }
    return found;
}

void ButtonDialog::press(RedButton* button) {
    if (button != nullptr && button->onClick)
        button->onClick();
}

void ButtonDialog::dismiss() {
    const bool hasCancel = cancelButton >= 0 && cancelButton < getNumButtons();
    if (hasCancel && buttons[static_cast<size_t>(cancelButton)]->isVisible()) {
        auto& button = *buttons[static_cast<size_t>(cancelButton)];
        press(isUsable(button) ? &button : nullptr);
        return;
    }
    press(onlyUsableButton());
}

void ButtonDialog::setDefaultButton(int index) {
    defaultButton = juce::isPositiveAndBelow(index, getNumButtons()) ? index : -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setDefault(static_cast<int>(i) == defaultButton);
}

void ButtonDialog::confirm() {
    if (defaultButton >= 0 && buttons[static_cast<size_t>(defaultButton)]->isVisible()) {
        auto& button = *buttons[static_cast<size_t>(defaultButton)];
        press(isUsable(button) ? &button : nullptr);
        return;
    }
    press(onlyUsableButton());
}

int ButtonDialog::getFooterTop() const {
    return getHeight() - bottomMargin - buttonHeight;
}

void ButtonDialog::paint(juce::Graphics& g) {
    DialogBase::paint(g);
    const auto square = computeIconSquare(getWidth(), getHeaderHeight() - static_cast<float>(messageGrowth));
    g.setColour(juce::Colours::white);
    g.fillEllipse(square.toFloat());
    if (icon.isValid()) {
        const auto image = createDownscaledImage(icon, square.getWidth(), getWholeDisplayScale(*this));
        g.drawImage(image, square.toFloat(), juce::RectanglePlacement::centred);
    }
}

void ButtonDialog::resized() {
    const int w = getWidth();
    const double hh = getHeaderHeight();
    // Title and message start where they would without the lines the header grew for.
    const double placed = hh - messageGrowth;
    titleLabel.setBounds(0, static_cast<int>(placed * 0.6), w, 30);
    // The message may take the header down to its lower edge: a card with a
    // taller header shows a message of more lines whole. Its sides keep the
    // buttons' margin.
    const int messageTop = static_cast<int>(placed * 0.75);
    messageLabel.setBounds(sideMargin, messageTop, w - 2 * sideMargin,
                           juce::jmax(40, static_cast<int>(hh) - messageTop - 2));
    wrapMessage();

    std::vector<bool> visible;
    for (const auto& button : buttons)
        visible.push_back(button->isVisible());
    const auto bounds = computeButtonBounds(w, getHeight(), visible);
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds(bounds[i]);
}

}  // namespace ui
