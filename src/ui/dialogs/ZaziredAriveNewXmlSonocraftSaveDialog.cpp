/*
 * Collects an artist and a title, asks for a folder and exports the edited SonoCraft as new XML.
 * Picking an artist in the box only copies the name into the text field, and that field is what
 * gets exported. exportXml checks the texts and opens the chooser; its callback leads to
 * exportInto, which runs the export, passes the outcome to the result dialog and empties the
 * inputs for the next use.
 */
#include "ui/dialogs/ZaziredAriveNewXmlSonocraftSaveDialog.h"

#include "ui/pages/CommandIds.h"
#include "ui/dialogs/ExportSpecialCharacters.h"
#include "ui/dialogs/InputDialog.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

ZaziredAriveNewXmlSonocraftSaveDialog::ZaziredAriveNewXmlSonocraftSaveDialog(
    DialogServicesIf& servicesToUse, DirectoryChooserIf& chooserToUse,
    ZaziredAriveXmlSonocraftSaveResultDialog& resultDialogToUse)
    : ButtonDialog("Export XML SonoCraft",
                   "Select an existing artist from the drop-down list\nor enter a new one and enter a name for the "
                   "SonoCraft.",
                   getImageResource("saveicon_png"), {"Cancel", "Export"}),
      services(servicesToUse),
      chooser(chooserToUse),
      resultDialog(resultDialogToUse) {
    artistBox.setEditableText(false);
    // The artists are read once, here, so the list does not follow later changes in the services.
    const auto names = services.getArtistNames();
    // Item ids start at 1 because a ComboBox uses 0 for "nothing selected", which comboBoxChanged
    // relies on.
    for (int i = 0; i < names.size(); ++i)
        artistBox.addItem(names[i], i + 1);
    artistBox.setTextWhenNothingSelected("No existing artist selected");
    artistBox.setTextWhenNoChoicesAvailable("Couldn't find any existing artists");
    artistBox.addListener(this);
    // This class is not an InputDialog, so it borrows that class's field style to look the same.
    for (auto* editor : {&artistNameEditor, &titleEditor})
        InputDialog::styleTextField(*editor);
    for (auto* label : {&artistsLabel, &artistNameLabel, &titleLabel}) {
        // The rows are 13 pixels high: no border, a font that fits.
        label->setColour(juce::Label::textColourId, palette::darkest);
        label->setBorderSize({});
        label->setFont(makeSansFont12());
    }
    for (juce::Component* child : std::initializer_list<juce::Component*>{&artistsLabel, &artistBox, &artistNameLabel,
                                                                          &artistNameEditor, &titleLabel, &titleEditor})
        addAndMakeVisible(child);
    bindButtons({[this] { cancel(); }, [this] { exportXml(); }});
    setDefaultButton(1);
    setHeaderProportion(0.4f);
    setDialogSize(510, 490);
    resized();
}

ZaziredAriveNewXmlSonocraftSaveDialog::~ZaziredAriveNewXmlSonocraftSaveDialog() {
    // The box is still alive here, as members are destroyed after this body has run.
    artistBox.removeListener(this);
}

ZaziredAriveNewXmlSonocraftSaveDialog::Layout ZaziredAriveNewXmlSonocraftSaveDialog::computeLayout(int width,
                                                                                                   int footerTop) {
    // Rows are stacked upwards from the footer, each placed from the one below it, so the order of
    // these assignments matters. If spacing were 10 and footerTop 400, the title field would start
    // at 350 and its label at 332, and each further pair would sit 68 higher: fields at 282 and
    // 214, labels at 264 and 196.
    const int w = width - 2 * sideMargin;
    const int labelGap = spacing / 2;
    Layout layout;
    layout.titleEditor = {sideMargin, footerTop - spacing - 40, w, 40};
    layout.titleLabel = {sideMargin, layout.titleEditor.getY() - labelGap - 13, w, 13};
    layout.artistNameEditor = {sideMargin, layout.titleLabel.getY() - spacing - 40, w, 40};
    layout.artistNameLabel = {sideMargin, layout.artistNameEditor.getY() - labelGap - 13, w, 13};
    layout.artistBox = {sideMargin, layout.artistNameLabel.getY() - spacing - 40, w, 40};
    layout.artistsLabel = {sideMargin, layout.artistBox.getY() - labelGap - 13, w, 13};
    return layout;
}

void ZaziredAriveNewXmlSonocraftSaveDialog::cancel() {
    close();
}

void ZaziredAriveNewXmlSonocraftSaveDialog::exportXml() {
    const juce::String artist = artistNameEditor.getText();
    const juce::String title = titleEditor.getText();
    // Characters are checked before emptiness, and a refusal leaves both fields as typed.
    if (containsControlCharacter(artist) || containsControlCharacter(title)) {
        setMessage(nameMessages::kControlCharacters);
        return;
    }
    if (containsExportSpecialCharacter(artist) || containsExportSpecialCharacter(title)) {
        setMessage(kRefusedCharacters);
        return;
    }
    if (artist.isEmpty()) {
        setMessage(kEmptyArtist);
        return;
    }
    if (title.isEmpty()) {
        setMessage(kEmptyTitle);
        return;
    }
    // The chooser answers later, when this dialog may be gone; the safe pointer then reads null.
    // The texts are captured by value, so the export uses exactly what was checked. An empty
    // folder means no choice was made, and the dialog stays open for another try.
    juce::Component::SafePointer<ZaziredAriveNewXmlSonocraftSaveDialog> self(this);
    chooser.chooseDirectory(kChooserTitle, services.getXmlExportFolder(),
                            [self, artist, title](const juce::File& folder) {
                                if (self != nullptr && folder != juce::File())
                                    self->exportInto(folder, artist, title);
                            });
}

void ZaziredAriveNewXmlSonocraftSaveDialog::exportInto(const juce::File& folder, const juce::String& artist,
                                                       const juce::String& title) {
    close();
    // The export call takes no folder, so the chosen one is stored first; it is also where the
    // next chooser starts.
    services.setXmlExportFolder(folder);
    // The fixed id constant goes out here, not the id of the edited SonoCraft.
    const auto outcome = services.exportSonocraftXml(artist, title, newSonocraftIdPlaceholder);
    resultDialog.setResultText(outcome.text);
    invokeApplicationCommand(commands::showZaziredAriveXmlSonocraftSaveResultDialog);
    // The change message arrives later with id 0, which comboBoxChanged ignores, so it does not
    // write into the emptied artist field.
    artistBox.setSelectedId(0, juce::sendNotificationAsync);
    artistNameEditor.setText({}, true);
    titleEditor.setText({}, true);
}

void ZaziredAriveNewXmlSonocraftSaveDialog::comboBoxChanged(juce::ComboBox* box) {
    // A later edit of the field overrides the picked artist without changing the selection in the
    // box.
    if (box == &artistBox && box->getSelectedId() != 0)
        artistNameEditor.setText(box->getText(), true);
}

void ZaziredAriveNewXmlSonocraftSaveDialog::resized() {
    const auto layout = computeLayout(getWidth(), getFooterTop());
    artistsLabel.setBounds(layout.artistsLabel);
    artistBox.setBounds(layout.artistBox);
    artistNameLabel.setBounds(layout.artistNameLabel);
    artistNameEditor.setBounds(layout.artistNameEditor);
    titleLabel.setBounds(layout.titleLabel);
    titleEditor.setBounds(layout.titleEditor);
    ButtonDialog::resized();
}

}  // namespace ui
