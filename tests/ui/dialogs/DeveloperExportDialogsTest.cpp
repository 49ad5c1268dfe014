/*
 * Drives the dialogs that export a preset as XML: the choice of scheme, the choice between fixing
 * and creating, the two forms, and the result dialog that closes the chain. A form checks its
 * texts first, then hands artist, title and id to the services and opens the result dialog by a
 * routed command. The form for a new preset asks for a directory in between, and the test holds
 * that question open so that the state before the answer can be checked. The selector dialogs
 * perform commands, so their test compares the recorded command IDs.
 */
#include "DialogTestSupport.h"
#include "ui/dialogs/ExportSpecialCharacters.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/dialogs/ZaziredAriveFixXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveNewXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveSCSaveSchemeSelectorDialog.h"
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveDialog.h"

namespace {

namespace commands = ui::commands;
using NewDialog = ui::ZaziredAriveNewXmlSonocraftSaveDialog;
using FixDialog = ui::ZaziredAriveFixXmlSonocraftSaveDialog;

// Keeps the request; the test answers it.
class ManualChooser : public ui::DirectoryChooserIf {
public:
    // Returns without calling done, so the dialog's export stops half way until answer() runs. A
    // second request before the answer replaces the first.
    void chooseDirectory(const juce::String& title, const juce::File& start,
                         std::function<void(const juce::File&)> done) override {
        lastTitle = title;
        lastStart = start;
        pending = std::move(done);
    }
    void answer(const juce::File& folder) {
        // The member is emptied before the call, so a callback that asks for a folder again leaves
        // its new request in place. There must be a pending request, because calling an empty
        // std::function throws.
        auto callback = std::move(pending);
        pending = nullptr;
        callback(folder);
    }

    juce::String lastTitle;
    juce::File lastStart;
    std::function<void(const juce::File&)> pending;
};

class DeveloperExportDialogsTest : public DialogTest {
protected:
    // The tests build their dialogs after this has run, so the dialogs find these values from the
    // start. Routing the result command is what puts the result dialog on the queue when a form
    // has exported.
    DeveloperExportDialogsTest() {
        services.editedId = "F00D";
        services.editedName = "Warm Lead";
        services.editedArtist = "Ada Wren";
        services.artists = {"Ada Wren", "Bo Lark"};
        services.exportFolder = juce::File("/tmp/exports");
        router.routeShow(commands::showZaziredAriveXmlSonocraftSaveResultDialog, result);
    }

    ui::ZaziredAriveXmlSonocraftSaveResultDialog result;
    ManualChooser chooser;
};

TEST_F(DeveloperExportDialogsTest, RefusedCharacters) {
    // Pins the size of the set, so a character added or removed fails here even if no sample below
    // contains it.
    EXPECT_EQ(ui::exportSpecialCharacters().length(), 27);
    for (const char* text : {"Lead.", "Lead-2", "a_b", "50%", "x/y", "(a)", "q?", "`"})
        EXPECT_TRUE(ui::containsExportSpecialCharacter(text)) << text;
    // Built from code points, so the test does not depend on the encoding of the source file.
    const juce::String pound = juce::String::charToString(0x00a3);
    const juce::String section = juce::String::charToString(0x00a7);
    EXPECT_TRUE(ui::containsExportSpecialCharacter("1" + pound));
    EXPECT_TRUE(ui::containsExportSpecialCharacter(section));
    EXPECT_TRUE(ui::containsExportSpecialCharacter("tab\there"));
    // The two bytes are the UTF-8 form of an accented e. It is accepted, so the check is no ban on
    // characters outside ASCII.
    const juce::String accented = juce::String::fromUTF8("Caf\xc3\xa9 Blues");
    for (const juce::String& text :
         {juce::String("Warm Lead"), accented, juce::String("Don't"), juce::String("a^b~c<d>e\\f\"g")})
        EXPECT_FALSE(ui::containsExportSpecialCharacter(text)) << text;
}

TEST_F(DeveloperExportDialogsTest, FixExportsUnderTheEditedId) {
    FixDialog dialog(services, result);
    dialog.prepare();
    EXPECT_TRUE(dialog.getMessageText().startsWith("Artist: Ada Wren\nSonoCraft ID: F00D\n"));
    EXPECT_EQ(dialog.getTextEditor().getText(), "Warm Lead");

    // Each refusal has its own message, and the second replaces the first in the same dialog.
    dialog.getTextEditor().setText("Warm.Lead");
    dialog.exportXml();
    EXPECT_EQ(dialog.getMessageText(), FixDialog::kRefusedCharacters);
    dialog.getTextEditor().setText("");
    dialog.exportXml();
    EXPECT_EQ(dialog.getMessageText(), FixDialog::kEmptyTitle);
    EXPECT_TRUE(services.exports.empty());

    // A failing outcome shows that the error text travels from the services to the result dialog
    // unchanged.
    services.exportOutcome = {false, "Could not write /tmp/exports/Warm Lead.xml"};
    dialog.getTextEditor().setText("Warm Lead II");
    dialog.exportXml();
    ASSERT_EQ(services.exports.size(), 1u);
    EXPECT_EQ(services.exports[0].artist, "Ada Wren");
    EXPECT_EQ(services.exports[0].title, "Warm Lead II");
    EXPECT_EQ(services.exports[0].id, "F00D");
    // The title is emptied although the export failed: clearing follows the attempt, not its
    // success.
    EXPECT_EQ(dialog.getTextEditor().getText(), "");
    EXPECT_TRUE(queue.isShown(result));
    EXPECT_EQ(result.getResultText(), "Could not write /tmp/exports/Warm Lead.xml");
    EXPECT_EQ(result.getMessageText(), "Could not write /tmp/exports/Warm Lead.xml");
}

TEST_F(DeveloperExportDialogsTest, FixWithoutArtistDoesNotExport) {
    // The id and name stay set, so the refusal can come only from the missing artist.
    services.editedArtist = {};
    FixDialog dialog(services, result);
    dialog.prepare();
    dialog.exportXml();
    EXPECT_EQ(dialog.getMessageText(), FixDialog::kNothingToFix);
    EXPECT_TRUE(services.exports.empty());
}

TEST_F(DeveloperExportDialogsTest, NewChecksTextsThenAsksForTheDirectory) {
    NewDialog dialog(services, chooser, result);
    EXPECT_EQ(dialog.getArtistBox().getNumItems(), 2);
    EXPECT_EQ(dialog.getArtistBox().getTextWhenNothingSelected(), "No existing artist selected");
    const auto layout = NewDialog::computeLayout(510, dialog.getFooterTop());
    // The editor keeps 20 on both sides of the card: 510 - 2 * 20 = 470.
    EXPECT_EQ(layout.titleEditor, juce::Rectangle<int>(20, 374, 470, 40));
    // The label is 13 high and ends 6 above its editor, so it starts at 355. The artist label
    // keeps the same 19 above its box.
    EXPECT_EQ(layout.titleLabel.getY(), 374 - 6 - 13);
    EXPECT_EQ(layout.artistsLabel.getY(), layout.artistBox.getY() - 19);

    // One text is wrong at a time here, so the messages are pinned but not which check comes
    // first.
    dialog.getTitleEditor().setText("Night-Drive");
    dialog.getArtistNameEditor().setText("Ada");
    dialog.exportXml();
    EXPECT_EQ(dialog.getMessageText(), NewDialog::kRefusedCharacters);
    dialog.getTitleEditor().setText("Night Drive");
    dialog.getArtistNameEditor().setText("");
    dialog.exportXml();
    EXPECT_EQ(dialog.getMessageText(), NewDialog::kEmptyArtist);

    // Choosing an artist overwrites the typed one.
    dialog.getArtistBox().setSelectedId(2, juce::dontSendNotification);
    // The selection was made without a notification, so the listener is called by hand. Id 2 is
    // the second artist, since a JUCE combo box keeps 0 for no selection.
    dialog.comboBoxChanged(&dialog.getArtistBox());
    EXPECT_EQ(dialog.getArtistNameEditor().getText(), "Bo Lark");
    dialog.getTitleEditor().setText("");
    dialog.exportXml();
    EXPECT_EQ(dialog.getMessageText(), NewDialog::kEmptyTitle);
    // None of the three refusals got as far as asking for a directory.
    EXPECT_EQ(chooser.pending, nullptr);

    dialog.getTitleEditor().setText("Night Drive");
    dialog.exportXml();
    ASSERT_NE(chooser.pending, nullptr);
    EXPECT_EQ(chooser.lastTitle, NewDialog::kChooserTitle);
    EXPECT_EQ(chooser.lastStart, juce::File("/tmp/exports"));

    // Cancelled: nothing stored, nothing exported, the texts stay.
    chooser.answer({});
    EXPECT_TRUE(services.exports.empty());
    // The kept texts let the next exportXml() pass the checks without typing them again.
    EXPECT_EQ(dialog.getTitleEditor().getText(), "Night Drive");

    dialog.exportXml();
    chooser.answer(juce::File("/tmp/elsewhere"));
    ASSERT_EQ(services.exports.size(), 1u);
    EXPECT_EQ(services.exports[0].artist, "Bo Lark");
    // A new preset goes out under the placeholder, although the services still hold F00D as the
    // edited id.
    EXPECT_EQ(services.exports[0].id, NewDialog::newSonocraftIdPlaceholder);
    // The chosen directory replaces the stored one, which is where the chooser started above.
    EXPECT_EQ(services.exportFolder, juce::File("/tmp/elsewhere"));
    EXPECT_EQ(result.getResultText(), "Written");
    EXPECT_TRUE(queue.isShown(result));
    EXPECT_EQ(dialog.getTitleEditor().getText(), "");
    EXPECT_EQ(dialog.getArtistNameEditor().getText(), "");
}

TEST_F(DeveloperExportDialogsTest, SchemeAndFixOrNewChooseTheNextDialog) {
    ui::ZaziredAriveSCSaveSchemeSelectorDialog scheme(services);
    ui::ZaziredAriveXmlSonocraftSaveDialog fixOrNew(services);
    // The preset edited: of the shipped content, the user's own, none.
    struct Case {
        bool factory;
        juce::String id;
        bool user;
        juce::CommandID normal, xml;
    };
    const juce::String userId = juce::String::repeatedString("u", 32);
    // In these rows the normal save turns on the factory flag and the XML save on the user flag.
    // The user's own preset goes straight to the form for a new one, while shipped content and no
    // preset lead to the choice between fixing and creating.
    const std::vector<Case> cases = {
        {true, "F00D", false, commands::showTemplateSaveDialog, commands::showZaziredAriveXmlSonocraftSaveDialog},
        {false, userId, true, commands::showUserSonocraftStoreDialog,
         commands::showZaziredAriveNewXmlSonocraftSaveDialog},
        {false, "", false, commands::showUserSonocraftStoreDialog, commands::showZaziredAriveXmlSonocraftSaveDialog},
    };
    for (const auto& c : cases) {
        services.editedIsFactory = c.factory;
        services.editedId = c.id;
        services.editedIsUser = c.user;
        // The router adds to its record, so without this the commands of the case before would be
        // compared too.
        router.performed.clear();
        scheme.saveNormal();
        scheme.saveAsXml();
        EXPECT_EQ(router.others(), (std::vector<juce::CommandID>{c.normal, c.xml})) << c.id;
    }

    // The last case left the edited id empty, and the first fixExisting() below relies on that to
    // perform nothing. Another case in last place would change what is tested.
    router.performed.clear();
    fixOrNew.fixExisting();
    EXPECT_TRUE(router.others().empty());
    services.editedId = "F00D";
    fixOrNew.fixExisting();
    fixOrNew.createNew();
    EXPECT_EQ(router.others(), (std::vector<juce::CommandID>{commands::showZaziredAriveFixXmlSonocraftSaveDialog,
                                                             commands::showZaziredAriveNewXmlSonocraftSaveDialog}));
}

}  // namespace
