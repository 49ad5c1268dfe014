#include "ui/dialogs/ActionDialog.h"

#include "ui/lookandfeel/Fonts.h"

namespace ui {

ActionDialog::ActionDialog(DialogServicesIf& servicesToUse) : services(servicesToUse) {
    setHeaderProportion(0.5f);
    setDialogSize(510, 290);
}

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

void ActionDialog::paint(juce::Graphics& g) {
    DialogBase::paint(g);
    paintHeaderTitle(g, title);
    const int hh = static_cast<int>(getHeaderHeight());
    g.setColour(juce::Colours::black);
    g.setFont(makeSansFont16());
    g.drawFittedText(message, 0, hh, getWidth(), static_cast<int>(getBodyProportion() * getHeight()),
                     juce::Justification::centred, 4);
}

}  // namespace ui
