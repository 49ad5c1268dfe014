/*
 * Exports the edited SonoCraft as XML under its existing id. prepare loads artist, id and title
 * from the services, exportXml checks the title and runs the export, and the outcome's text is
 * shown by a separate result dialog. Call prepare before each showing, since closing clears the
 * field.
 */
#include "ui/dialogs/ZaziredAriveFixXmlSonocraftSaveDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/dialogs/ExportSpecialCharacters.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

ZaziredAriveFixXmlSonocraftSaveDialog::ZaziredAriveFixXmlSonocraftSaveDialog(
    DialogServicesIf& servicesToUse, ZaziredAriveXmlSonocraftSaveResultDialog& resultDialogToUse)
    : InputDialog("Export XML SonoCraft",
                  "In case you need to change the name of the sonocraft,\nyou can do so. Otherwise simply click Export",
                  getImageResource("saveicon_png"), {"Cancel", "Export"}, {}),
      services(servicesToUse),
      resultDialog(resultDialogToUse) {
    bindButtons({[this] { cancel(); }, [this] { exportXml(); }});
    setDefaultButton(1);
    // A header of three message lines: artist, id, and what to do.
    setHeaderProportion(0.625f);
    setDialogSize(510, 390);
    // Lays the children out for the new header proportion whether or not setting the size has
    // already done so.
    resized();
}

void ZaziredAriveFixXmlSonocraftSaveDialog::prepare() {
    setMessage("Artist: " + services.getEditedSonocraftArtistName() + "\nSonoCraft ID: " +
               services.getEditedSonocraftId() + "\nChange the title if you need to, or simply click Export");
    getTextEditor().setText(services.getEditedSonocraftName(), true);
}

void ZaziredAriveFixXmlSonocraftSaveDialog::cancel() {
    closeAndClear();
}

void ZaziredAriveFixXmlSonocraftSaveDialog::exportXml() {
    const juce::String title = getTextEditor().getText();
    // Only the title comes from the field; the artist is read afresh from the services and cannot
    // be edited here.
    const juce::String artist = services.getEditedSonocraftArtistName();
    if (containsControlCharacter(title)) {
        // Each refusal replaces the artist and id lines with its reason and leaves the dialog open
        // with the typed title intact.
        setMessage(nameMessages::kControlCharacters);
        return;
    }
    if (containsExportSpecialCharacter(title)) {
        setMessage(kRefusedCharacters);
        return;
    }
    if (title.isEmpty()) {
        setMessage(kEmptyTitle);
        return;
    }
    if (!services.hasEditedSonocraft() || artist.isEmpty()) {
        setMessage(kNothingToFix);
        return;
    }
    const auto outcome = services.exportSonocraftXml(artist, title, services.getEditedSonocraftId());
    // The text is handed over before the command shows the result dialog.
    resultDialog.setResultText(outcome.text);
    closeAndClear();
    invokeApplicationCommand(commands::showZaziredAriveXmlSonocraftSaveResultDialog);
}

}  // namespace ui
