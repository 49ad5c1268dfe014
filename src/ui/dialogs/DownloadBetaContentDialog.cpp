/*
 * Lists the products activated for beta content and starts their download. The list is filled from
 * the services by refreshActivatedProducts() and emptied again by reset(), so it has to be
 * refreshed before each showing. The first button changes its text when a run ends, and reset()
 * restores it.
 */
#include "ui/dialogs/DownloadBetaContentDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

DownloadBetaContentDialog::DownloadBetaContentDialog(DialogServicesIf& servicesToUse)
    : ProgressBarDialog("Download Beta Sonocrafts",
                        "Open the drop-down list to view the products you have activated for download of "
                        "beta-sonocrafts. Connect a product to activate it.",
                        getImageResource("saveicon_png"), {"Cancel", "Download Sonocrafts"}),
      services(servicesToUse),
      savedFirstButtonText(getButton(0).getButtonText()) {
    productsLabel.setColour(juce::Label::textColourId, palette::darkest);
    addAndMakeVisible(productsLabel);
    productsBox.setEditableText(false);
    addAndMakeVisible(productsBox);
    bindButtons({[this] { cancel(); }, [this] { startDownload(); }});
    setDefaultButton(1);
    setHeaderProportion(0.53f);
    setDialogSize(510, 370);
    // A component is laid out on setBounds() only if its size changes, so this call makes sure the
    // new header proportion is applied.
    resized();
}

// Stacks upwards from the bottom edge: margin, buttons, progress bar, then the list with its label
// directly above. At 510 by 370 and 0.53 the body is 173 high, the list (173 - 52) / 3.2 = 37 high
// and 470 wide, and the label 18 high, ending exactly where the list begins.
DownloadBetaContentDialog::Layout DownloadBetaContentDialog::computeLayout(int width, int height,
                                                                           float headerProportion) {
    const int bodyHeight = static_cast<int>(static_cast<float>(height) * (1.0f - headerProportion));
    const int boxHeight = static_cast<int>((bodyHeight - 4 * spacing) / 3.2);
    const int y = height - (2 * spacing + progressBarHeight + buttonHeight + boxHeight + bottomMargin);
    Layout layout;
    layout.productsBox = {sideMargin, y, width - 2 * sideMargin, boxHeight};
    layout.productsLabel = {sideMargin, y - boxHeight / 2, width - 2 * sideMargin, boxHeight / 2};
    return layout;
}

void DownloadBetaContentDialog::cancel() {
    // close() puts the message and icon back; reset() then handles the button text, the list and
    // the progress state.
    close();
    reset();
}

void DownloadBetaContentDialog::startDownload() {
    setTitle("Please wait. Downloading beta sonocrafts...");
    startTimer(kAnimationPeriodMs);
    services.startBetaContentDownload();
}

void DownloadBetaContentDialog::refreshActivatedProducts() {
    productsBox.clear(juce::sendNotificationAsync);
    const auto names = services.getActivatedBetaProductNames();
    // Item ids start at 1 because a combo box reserves 0 for no selection.
    for (int i = 0; i < names.size(); ++i)
        productsBox.addItem(names[i], i + 1);
    const bool any = productsBox.getNumItems() > 0;
    productsBox.setTextWhenNothingSelected(any ? "Click to see activated products" : "You have no activated products");
    productsBox.setEnabled(any);
    // Selecting 0 leaves no item chosen, so the box shows the text set above.
    productsBox.setSelectedId(0, juce::sendNotificationAsync);
}

void DownloadBetaContentDialog::onProductActivated() {
    refreshActivatedProducts();
    // Must follow the refresh, which sets a placeholder of its own.
    productsBox.setTextWhenNothingSelected("A new product have been activated");
    productsBox.setSelectedId(0, juce::sendNotificationAsync);
}

void DownloadBetaContentDialog::reset() {
    // Undoes the "Close" text from processFinished(), using the label read in the constructor once
    // the base had made the buttons.
    getButton(0).setButtonText(savedFirstButtonText);
    productsBox.clear(juce::sendNotificationAsync);
    ProgressBarDialog::reset();
}

void DownloadBetaContentDialog::processFinished(bool success) {
    ProgressBarDialog::processFinished(success);
    setTitle(success ? "Download of SonoCrafts completed successfully" : "Download of SonoCrafts failed");
    setMessage({});
    getButton(0).setButtonText("Close");
    repaint();
}

void DownloadBetaContentDialog::resized() {
    const auto layout = computeLayout(getWidth(), getHeight(), getHeaderProportion());
    productsBox.setBounds(layout.productsBox);
    productsLabel.setBounds(layout.productsLabel);
    ProgressBarDialog::resized();
}

}  // namespace ui
