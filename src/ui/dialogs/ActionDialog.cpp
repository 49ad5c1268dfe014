/*
 * Builds the prompt's texts from what the services say of the connected product and draws them
 * above a single Close button. Title and message start empty, so updateForConnectedProduct() has
 * to run before there is anything to show. paint() reads both at each repaint, and messageArea()
 * measures from the button's position, so resized() decides how much room the message gets.
 */
#include "ui/dialogs/ActionDialog.h"

#include "ui/dialogs/ButtonDialog.h"
#include "ui/lookandfeel/Fonts.h"

namespace ui {

ActionDialog::ActionDialog(DialogServicesIf& servicesToUse) : services(servicesToUse) {
    setHeaderProportion(0.5f);
    closeButton.setButtonText(kCloseCaption);
    closeButton.setDefault(true);
    closeButton.setWantsKeyboardFocus(false);
    closeButton.onClick = [this] { dismiss(); };
    addAndMakeVisible(closeButton);
    resized();
}

// Fewer than two selector positions means there is no slot to select, so only the toggle is asked
// about; without a toggle, title and message keep what they held.
void ActionDialog::updateForConnectedProduct() {
    const int positions = services.getSelectorPositionCount();
    if (positions < 2) {
        if (services.switchesPlayEditWithToggle()) {
            title = "Switch to edit mode";
            message = "Switch to edit mode using the toggle switch";
        }
    } else {
        title = "Select SonoCraft slot";
        const juce::String intro = "Please turn the SonoCraft selector knob in order to synchronize.\n";
        const juce::String outro = " to be ready for storing your own SonoCraft.";
        switch (positions) {
            case 3:
                message = intro + "Select SonoCraft 1, 2 or 3" + outro;
                break;
            case 4:
                message = intro + "Select SonoCraft 1, 2, 3 or 4" + outro;
                break;
            case 6:
                message = intro + "Select SonoCraft 1, 2, 3, 4, 5 or 6" + outro;
                break;
            default:
                message = intro + "Select User SonoCraft position" + outro;
                break;
        }
    }
    repaint();
}

juce::Rectangle<int> ActionDialog::messageArea() const {
    const int top = static_cast<int>(getHeaderHeight());
    // The height stops at 0 when the header reaches below the button's top.
    return {0, top, getWidth(), juce::jmax(0, closeButton.getY() - top)};
}

void ActionDialog::paint(juce::Graphics& g) {
    DialogBase::paint(g);
    paintHeaderTitle(g, title);
    g.setColour(juce::Colours::black);
    g.setFont(makeSansFont16());
    g.drawFittedText(message, messageArea(), juce::Justification::centred, 4);
}

void ActionDialog::resized() {
    // One visible entry makes one column, so the button spans the width less both side margins.
    closeButton.setBounds(ButtonDialog::computeButtonBounds(getWidth(), getHeight(), {true}).front());
}

}  // namespace ui
