#pragma once

#include "ui/dialogs/DialogBase.h"
#include "ui/pages/RedButton.h"

#include <vector>

namespace ui {

// A card with title, message, an icon on a white disc in the header and a row
// of buttons whose actions the concrete dialogs bind. Validation errors go to
// the message line with a warning icon; close puts message and icon back.
class ButtonDialog : public DialogBase {
public:
    static constexpr int sideMargin = 20;
    static constexpr int buttonHeight = 45;
    static constexpr int spacing = 13;
    static constexpr int bottomMargin = 18;
    static constexpr int buttonGap = 20;

    ButtonDialog(const juce::String& title, const juce::String& message, const juce::Image& icon,
                 const juce::StringArray& buttonLabels);
    ~ButtonDialog() override;

    // The icon square of a card of that width under a header of that height.
    static juce::Rectangle<int> computeIconSquare(int width, float headerHeight);
    // The buttons of a row, laid out as a row of the visible ones alone: a
    // lone visible button stands in the middle.
    static std::vector<juce::Rectangle<int>> computeButtonBounds(int width, int height,
                                                                 const std::vector<bool>& visible);

    // Hides the dialog through the application (the next queued dialog may
    // show before this returns), then puts message and icon back.
    void close();

    void setTitle(const juce::String& text);
    void resetTitle();
    void setMessage(const juce::String& text);
    void resetMessage();
    void setIcon(const juce::Image& image);
    void resetIcon();
    // A refused input: the text in the message line with the warning icon.
    void showWarning(const juce::String& text);

    juce::String getTitleText() const { return titleLabel.getText(); }
    juce::String getMessageText() const { return shownMessage; }
    const juce::Image& getIcon() const { return icon; }
    int getNumButtons() const { return static_cast<int>(buttons.size()); }
    RedButton& getButton(int index) { return *buttons[static_cast<size_t>(index)]; }
    juce::Label& getTitleLabel() { return titleLabel; }
    juce::Label& getMessageLabel() { return messageLabel; }
    const juce::String& getInputText() const { return inputText; }

    virtual int getFooterTop() const;

    // Escape presses the cancelling button (the first unless the dialog names
    // another), or the only usable one when that is hidden. Return presses the
    // default button, or the only usable one when there is no default or it is
    // hidden. A disabled button is never pressed.
    void dismiss() override;
    void confirm() override;
    // The button Return presses, drawn as such: the one the dialog names, the
    // only one of a one-button dialog; -1 when none.
    int getDefaultButtonIndex() const { return defaultButton; }

    void paint(juce::Graphics& g) override;
    void resized() override;

protected:
    // Gives the card that size and header proportion, and makes it taller
    // when its message needs more lines than the header holds: the header
    // grows below the title, the icon and title keep their places and the
    // body its height. Call it once the message is set.
    void setSizeForMessage(int width, int height, float headerProportion);
    // Binds the buttons' actions in label order when every label made a button.
    void bindButtons(std::initializer_list<std::function<void()>> actions);
    void setCancelButton(int index) { cancelButton = index; }
    void setDefaultButton(int index);

    juce::String inputText;

private:
    static bool isUsable(const RedButton& button) { return button.isVisible() && button.isEnabled(); }
    // The one visible, enabled button; null when there are none or several.
    RedButton* onlyUsableButton();
    static void press(RedButton* button);
    // The message into the label, in the lines its width holds.
    void wrapMessage();

    std::vector<std::unique_ptr<RedButton>> buttons;
    int cancelButton = 0;
    int defaultButton = -1;
    juce::Label titleLabel;
    juce::Label messageLabel;
    juce::String title;
    juce::String message;
    // The message shown, as given; the label holds it broken into lines.
    juce::String shownMessage;
    juce::Image defaultIcon;
    juce::Image icon;
    // How much the header grew for the message's lines.
    int messageGrowth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ButtonDialog)
};

}  // namespace ui
