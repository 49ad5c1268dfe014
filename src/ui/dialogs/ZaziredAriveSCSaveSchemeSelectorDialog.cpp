/*
 * Routes a save to the dialog that fits the kind of SonoCraft being edited. Each choice closes
 * this dialog and then invokes one command; Cancel only closes.
 */
#include "ui/dialogs/ZaziredAriveSCSaveSchemeSelectorDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

ZaziredAriveSCSaveSchemeSelectorDialog::ZaziredAriveSCSaveSchemeSelectorDialog(DialogServicesIf& servicesToUse)
    : ButtonDialog("Save SonoCraft",
                   "Now that you have Zazired Arive super powers,\nyou must decide which way you wish to save this "
                   "sonocraft.",
                   getImageResource("saveicon_png"), {"Cancel", "Normal sonocraft", "XML sonocraft"}),
      services(servicesToUse) {
    bindButtons({[this] { close(); }, [this] { saveNormal(); }, [this] { saveAsXml(); }});
    setDefaultButton(1);
}

void ZaziredAriveSCSaveSchemeSelectorDialog::saveNormal() {
    close();
    // A factory SonoCraft goes straight to the naming dialog, while the rest get the user store
    // dialog.
    invokeApplicationCommand(services.isEditedSonocraftFactory() ? commands::showTemplateSaveDialog
                                                                 : commands::showUserSonocraftStoreDialog);
}

void ZaziredAriveSCSaveSchemeSelectorDialog::saveAsXml() {
    close();
    // This tests for a user SonoCraft, not for a factory one: user work is exported as new XML,
    // and the rest goes to the other XML save dialog.
    invokeApplicationCommand(services.isEditedSonocraftUser() ? commands::showZaziredAriveNewXmlSonocraftSaveDialog
                                                              : commands::showZaziredAriveXmlSonocraftSaveDialog);
}

}  // namespace ui
