/*
 * Asks which XML export is wanted and passes the choice on as an application command. Each choice
 * closes this dialog before the next one is requested. The button actions are matched to the
 * captions by position.
 */
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

ZaziredAriveXmlSonocraftSaveDialog::ZaziredAriveXmlSonocraftSaveDialog(DialogServicesIf& servicesToUse)
    : ButtonDialog("Export XML SonoCraft",
                   "Okay, Mr Super User. Do you want to fix an existing,\nreleased sonocraft or are you creating a "
                   "brand new one?",
                   getImageResource("saveicon_png"), {"Cancel", "Fix sonocraft", "New sonocraft"}),
      services(servicesToUse) {
    bindButtons({[this] { close(); }, [this] { fixExisting(); }, [this] { createNew(); }});
    // Buttons count from 0, so 1 is "Fix sonocraft".
    setDefaultButton(1);
}

void ZaziredAriveXmlSonocraftSaveDialog::fixExisting() {
    close();
    // With no edited SonoCraft there is nothing to fix, and the dialog just closes.
    if (services.hasEditedSonocraft())
        invokeApplicationCommand(commands::showZaziredAriveFixXmlSonocraftSaveDialog);
}

void ZaziredAriveXmlSonocraftSaveDialog::createNew() {
    close();
    invokeApplicationCommand(commands::showZaziredAriveNewXmlSonocraftSaveDialog);
}

}  // namespace ui
