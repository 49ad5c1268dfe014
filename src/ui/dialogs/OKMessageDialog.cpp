#include "ui/dialogs/OKMessageDialog.h"

#include "ui/dialogs/InputDialog.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"

namespace ui {

OKMessageDialog::OKMessageDialog() : ButtonDialog({}, {}, getImageResource("warningdialogicon_png"), {"OK"}) {
    bindButtons({[this] { acknowledge(); }});
    InputDialog::styleTextField(addressField);
    addressField.setFont(makeSansFont16());
    addressField.setReadOnly(true);
    addressField.setSelectAllWhenFocused(true);
    addressField.setJustification(juce::Justification::centredLeft);
    addChildComponent(addressField);
}

void OKMessageDialog::prepare(const juce::String& title, const juce::String& text, const juce::String& address) {
    setTitle(title);
    setMessage(text);
    resetIcon();
    addressField.setText(address, false);
    addressField.setVisible(address.isNotEmpty());
    // With an address, the card of a dialog with a text field: the address
    // lies in its white body between the text and the button.
    setSizeForMessage(510, address.isNotEmpty() ? 340 : 290, address.isNotEmpty() ? 0.6f : 0.7f);
}

juce::Component* OKMessageDialog::getInitialFocus() {
    return addressField.isVisible() ? &addressField : nullptr;
}

void OKMessageDialog::resized() {
    ButtonDialog::resized();
    if (addressField.isVisible())
        addressField.setBounds(InputDialog::computeFieldBounds(getWidth(), getHeight(), getHeaderProportion()));
}

}  // namespace ui
