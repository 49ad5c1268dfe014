/*
 * Names the current product in a warning and offers its firmware page. The message starts empty,
 * so updateMessage has to run before a showing.
 */
#include "ui/dialogs/ProductNeedsUpdateDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

ProductNeedsUpdateDialog::ProductNeedsUpdateDialog(DialogServicesIf& servicesToUse)
    : ButtonDialog("Product needs update", {}, getImageResource("warningdialogicon_png"), {"OK", "Download update"}),
      services(servicesToUse),
      firmwareUpdateUrl(services.getFirmwareUpdateUrl()) {
    bindButtons({[this] { close(); }, [this] { openUpdatePage(); }});
    // Button 0 is OK, so the default choice closes the dialog without opening the browser.
    setDefaultButton(0);
}

void ProductNeedsUpdateDialog::updateMessage() {
    const juce::String name = services.getCurrentProductName();
    setMessage(name + " requires a firmware update.\nPlease update " + name +
               " firmware to use new features in the app.");
    // A long product name takes the second sentence onto a third line.
    setSizeForMessage(510, 290, 0.7f);
}

void ProductNeedsUpdateDialog::openUpdatePage() {
    // Asked again here, since the address read in the constructor may belong to an earlier
    // product.
    firmwareUpdateUrl = services.getFirmwareUpdateUrl();
    if (firmwareUpdateUrl.toString(true).isNotEmpty())
        services.openInBrowser(firmwareUpdateUrl);
    close();
}

}  // namespace ui
