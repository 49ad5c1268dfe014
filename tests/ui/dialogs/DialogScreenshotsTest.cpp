/*
 * Draws the dialogs on the dimmed overlay, writes each picture as an artifact, and checks that
 * messages are drawn whole. shoot() is the common path: it shows a dialog through the queue,
 * renders the page, samples a few pixels and passes button dialogs on to the message check. That
 * check repeats the label's own text fitting to get at the glyphs, then compares them with the
 * full text, the label's area and the side margins. Two more tests use it without a picture for
 * each text, one for the line breaks in paths and one for refusals and prompts. Dialogs are reused
 * between shots, so they must recover from longer texts.
 */
#include "model/AppVersion.h"
#include "DialogTestSupport.h"
#include "ui/dialogs/ActionDialog.h"
#include "ui/dialogs/AppIsOfflineDialog.h"
#include "ui/dialogs/BoardRenameDialog.h"
#include "ui/dialogs/CalibrateExpPedalDialog.h"
#include "ui/dialogs/CleanDBContentDialog.h"
#include "ui/dialogs/DownloadBetaContentDialog.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/dialogs/OKMessageDialog.h"
#include "ui/dialogs/UnsavedChangesDialog.h"
#include "ui/dialogs/ProcessResultDialog.h"
#include "ui/dialogs/ProductNeedsUpdateDialog.h"
#include "ui/dialogs/ReplaceStoredPresetDialog.h"
#include "ui/dialogs/SimpleTextDialog.h"
#include "ui/dialogs/TemplateSaveDialog.h"
#include "ui/dialogs/UpdateDBContentDialog.h"
#include "ui/dialogs/UserSonocraftCopyDialog.h"
#include "ui/dialogs/UserSonocraftDeleteDialog.h"
#include "ui/dialogs/UserSonocraftRenameDialog.h"
#include "ui/dialogs/UserSonocraftSaveDialog.h"
#include "ui/dialogs/WhatsNewInThisVersionDialog.h"
#include "ui/dialogs/ZaziredAriveFixXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveNewXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveSCSaveSchemeSelectorDialog.h"
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveDialog.h"

#include <optional>

namespace {

// A page behind the overlay, so the dimming shows.
class BackdropPage : public juce::Component {
public:
    void paint(juce::Graphics& g) override {
        g.fillAll(juce::Colour(0xff2a657b));
        g.setColour(juce::Colour(0xffe2e2e2));
        // The first light stripe starts at x 0, which is where shoot() samples the dimming.
        for (int x = 0; x < getWidth(); x += 60)
            g.fillRect(x, 0, 30, getHeight());
    }
};

// Drops the request and its callback. The form for a new preset needs a chooser to be built, but
// these tests do not export.
class NoChooser : public ui::DirectoryChooserIf {
public:
    void chooseDirectory(const juce::String&, const juce::File&, std::function<void(const juce::File&)>) override {}
};

class DialogScreenshotsTest : public DialogTest {
protected:
    // The label's text as the label draws it.
    static juce::GlyphArrangement drawnText(const juce::Label& label) {
        // The arguments follow what the label uses for painting, border and smallest horizontal
        // scale included. If they drift apart, the checks below judge a text that is not the one
        // on screen.
        const auto area = label.getBorderSize().subtractedFrom(label.getLocalBounds()).toFloat();
        const auto font = label.getFont();
        juce::GlyphArrangement drawn;
        // The fitting may squeeze glyphs or cut the text short with an ellipsis, and the callers
        // look for both. The line limit is the whole number of font heights in the area, so 49 at
        // a font height of 15 gives 3, and at least one line is allowed.
        drawn.addFittedText(font, label.getText(), area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                            label.getJustificationType(),
                            juce::jmax(1, static_cast<int>(area.getHeight() / font.getHeight())),
                            label.getMinimumHorizontalScale());
        return drawn;
    }

    // The summed width of the glyphs that are not white space.
    static float widthOfInk(juce::GlyphArrangement glyphs) {
        // White space is left out because line breaks treat it differently from a text on a single
        // line. The glyphs are taken by value, as getGlyph() is not const.
        float width = 0.0f;
        for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
            if (!glyphs.getGlyph(i).isWhitespace())
                width += glyphs.getGlyph(i).getBounds().getWidth();
        return width;
    }

    // The message as its label draws it, in the card's coordinates: every
    // character is drawn, and the text laid out at its font within the
    // label's width fits its height. Nothing when it does not.
    static std::optional<juce::Rectangle<float>> drawnWholeMessage(ui::ButtonDialog& dialog) {
        const auto& label = dialog.getMessageLabel();
        const auto area = label.getBorderSize().subtractedFrom(label.getLocalBounds());
        // A second layout without any squeezing: its height tells whether the text fits at its
        // real font, which the fitted glyphs alone cannot show.
        juce::AttributedString text;
        text.append(label.getText(), label.getFont());
        juce::TextLayout layout;
        layout.createLayout(text, static_cast<float>(area.getWidth()));
        auto drawn = drawnText(label);
        // Rebuilt from the glyphs, so a dropped character or an ellipsis shows up as a difference
        // from the label's text.
        juce::String drawnCharacters;
        for (int i = 0; i < drawn.getNumGlyphs(); ++i)
            drawnCharacters += juce::String::charToString(drawn.getGlyph(i).getCharacter());
        // Line breaks and the spaces at them need not be drawn, so white space is removed from
        // both sides before comparing.
        const auto visible = [](const juce::String& t) { return t.removeCharacters(" \n\r\t"); };
        // A count of -1 takes in all glyphs, and false keeps white space from widening the box.
        const auto box = drawn.getBoundingBox(0, -1, false);
        if (layout.getHeight() > static_cast<float>(area.getHeight()) ||
            !label.getLocalBounds().toFloat().contains(box) || visible(drawnCharacters) != visible(label.getText()))
            return std::nullopt;
        // The glyphs are placed relative to the label, and adding its position moves them into the
        // card.
        return box + label.getPosition().toFloat();
    }

    // The message is drawn whole at its font's own width, and keeps the
    // buttons' margin from the card's sides.
    static void expectMessageWholeWithinMargins(ui::ButtonDialog& dialog, const juce::String& name) {
        const auto message = drawnWholeMessage(dialog);
        // The failure does not stop the function, so the optional is tested again before it is
        // read below.
        EXPECT_TRUE(message.has_value()) << name << ": " << dialog.getMessageText();
        // The same text on one line with no width limit gives the unsqueezed width. One per cent
        // is allowed for rounding: a natural 200 must be drawn at 198 or more.
        juce::GlyphArrangement natural;
        natural.addLineOfText(dialog.getMessageLabel().getFont(), dialog.getMessageText(), 0.0f, 0.0f);
        EXPECT_GE(widthOfInk(drawnText(dialog.getMessageLabel())), widthOfInk(natural) * 0.99f)
            << name << " squeezed: " << dialog.getMessageText();
        // Only the sides are reduced, since drawnWholeMessage() has already checked the height.
        const auto inside = dialog.getLocalBounds().reduced(ui::ButtonDialog::sideMargin, 0).toFloat();
        // An empty message has an empty box, which has no margin to keep.
        if (message.has_value() && !message->isEmpty()) {
            EXPECT_TRUE(inside.contains(*message))
                << name << ": " << message->toString() << " in " << inside.toString();
        }
    }

    // Puts the dialog on the overlay over the page, checks the dimming and the
    // card, and keeps the picture.
    void shoot(juce::Component& dialog, const juce::String& name) {
        BackdropPage page;
        page.setBounds(0, 0, 900, 620);
        // The overlay gets its size before the dialog is shown, so the card is placed within 900
        // by 620. It covers the page from the origin, so positions on it are also positions in the
        // picture.
        overlay.setBounds(page.getLocalBounds());
        // Added without being made visible, which is left to the queue.
        page.addChildComponent(overlay);
        queue.showAtOnce(dialog);
        const auto image = uitest::render(page, juce::Colours::black);
        EXPECT_TRUE(uitest::writeArtifact(image, "dialog-" + name + ".png")) << name;
        // The light page stripe at x 0..29, dimmed to 40 %.
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(10, 10), juce::Colour(0xff5a5a5a), 4))
            << name << " " << image.getPixelAt(10, 10).toDisplayString(true);
        // The card's header at its top centre-left.
        const auto card = dialog.getBounds();
        // The point is far enough in to miss the rounded corner and well left of the icon disc in
        // the middle.
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(card.getX() + 20, card.getY() + 10), juce::Colour(0xff16323f)))
            << name;
        // Any component can be shot, but only a ButtonDialog has the message label this check
        // needs.
        if (auto* buttons = dynamic_cast<ui::ButtonDialog*>(&dialog))
            expectMessageWholeWithinMargins(*buttons, name);
        // Limits how far a card may grow with its text, as it must still fit on the page.
        EXPECT_TRUE(page.getLocalBounds().contains(card)) << name;
        // Leaves the queue free for the next shot, which may use the same dialog. The overlay
        // belongs to the fixture and outlives the page, so it is taken off before the page goes.
        queue.dialogShouldGoInvisible();
        page.removeChildComponent(&overlay);
    }
};

TEST_F(DialogScreenshotsTest, EveryDialogOnTheOverlay) {
    // A long id, so the form for fixing is drawn with a full line for it and not with a short one
    // such as F00D.
    services.editedId = "9f8e7d6c5b4a39281706f5e4d3c2b1a0";
    services.editedName = "Warm Lead";
    services.editedArtist = "Ada Wren";
    services.artists = {"Ada Wren", "Bo Lark"};
    services.betaProducts = {"Palisade"};
    services.selectorPositions = 4;

    ui::ActionDialog action(services);
    // The prompt is chosen in this call from the four positions set above, not when the dialog is
    // built.
    action.updateForConnectedProduct();
    shoot(action, "select-slot");
    ui::SimpleTextDialog syncError;
    syncError.setTexts("Sync error",
                       "Something went wrong in the communication between the connected pedal and the "
                       "SonoCraft app\n\nPlease relaunch the SonoCraft app or reconnect your pedal");
    shoot(syncError, "sync-error");

    ui::WhatsNewInThisVersionDialog whatsNew(services);
    // These are the app's own release notes, so the picture follows them as they change.
    whatsNew.setNotesText(model::AppVersion().makeReleaseNotes());
    shoot(whatsNew, "whats-new");
    ui::ProcessResultDialog result;
    result.setResultText("Downloaded 42 new SonoCrafts for 3 products.\nUpdated 7 artists.");
    shoot(result, "process-result");
    ui::AppIsOfflineDialog offline;
    shoot(offline, "offline");
    ui::UpdateDBContentDialog update(services);
    update.startDownload();
    update.setProgress(0.4f, "Downloading sonocrafts.xml");
    // A tick by hand brings the status into the message without waiting for the timer, which is
    // stopped after the shot so that no later tick changes the dialog.
    update.timerCallback();
    shoot(update, "update-content");
    update.stopTimer();
    ui::CleanDBContentDialog clean(services);
    shoot(clean, "clean-content");
    ui::DownloadBetaContentDialog beta(services);
    // Brings the beta products set in the services into the dialog before it is drawn.
    beta.refreshActivatedProducts();
    shoot(beta, "beta-content");

    ui::UserSonocraftSaveDialog save;
    shoot(save, "save");
    ui::TemplateSaveDialog templateSave(services);
    templateSave.getTextEditor().setText("Glassy Clean");
    shoot(templateSave, "template-save");
    ui::UserSonocraftCopyDialog copy(services);
    copy.prepare("Glassy Clean", 7, "key");
    shoot(copy, "copy");
    ui::UserSonocraftRenameDialog rename(services);
    rename.prepare("Glassy Clean", 7, "key");
    // Comes after prepare(), so the picture shows the refusal in place of the dialog's usual
    // message.
    rename.showWarning("A SonoCraft with that name already exists.\nPlease enter a unique name for your SonoCraft.");
    shoot(rename, "rename-refused");
    ui::UserSonocraftDeleteDialog remove;
    shoot(remove, "delete");

    ui::ZaziredAriveSCSaveSchemeSelectorDialog scheme(services);
    shoot(scheme, "export-scheme");
    ui::ZaziredAriveXmlSonocraftSaveDialog fixOrNew(services);
    shoot(fixOrNew, "export-fix-or-new");
    // Declared before the two forms that are handed a reference to it, so it is destroyed after
    // them.
    ui::ZaziredAriveXmlSonocraftSaveResultDialog exportResult;
    exportResult.setResultText("Written to /home/ada/Desktop/Warm Lead.xml");
    ui::ZaziredAriveFixXmlSonocraftSaveDialog fix(services, exportResult);
    fix.prepare();
    shoot(fix, "export-fix");
    NoChooser chooser;
    ui::ZaziredAriveNewXmlSonocraftSaveDialog fresh(services, chooser, exportResult);
    fresh.getArtistNameEditor().setText("Ada Wren");
    fresh.getTitleEditor().setText("Night Drive");
    shoot(fresh, "export-new");
    shoot(exportResult, "export-result");
    ui::OKMessageDialog ok;
    ok.prepare("SonoCraft not saved", "The library could not store it.");
    shoot(ok, "ok-message");
    // A notice of many words, then a short one again in the same dialog: the
    // card grows for its lines alone, its title where it was.
    const auto title = ok.getTitleLabel().getBounds();
    // The distance from the buttons to the lower edge, 290 - 227 = 63 on a plain card. It is
    // compared again once the card has grown.
    const int buttonsBelow = ok.getHeight() - ok.getButton(0).getY();
    ok.prepare("SonoCraft not confirmed",
               "Palisade V1 was unplugged before it confirmed that it stored \"Edge of Breakup\" in slot 3 of "
               "board 12A.\nWhether it kept it shows once it is plugged in again: the list then shows the slot as "
               "the pedal holds it.");
    shoot(ok, "ok-message-long");
    const int longHeight = ok.getHeight();
    // The title and the distance below the buttons are unchanged, so the added height lies between
    // them, where the message is.
    EXPECT_EQ(ok.getTitleLabel().getBounds(), title);
    EXPECT_EQ(ok.getHeight() - ok.getButton(0).getY(), buttonsBelow);
    ok.prepare("SonoCraft not saved", "The library could not store it.");
    // The card must shrink again, or a short notice would keep the empty space of the long one
    // before it.
    EXPECT_LT(ok.getHeight(), longHeight);
    shoot(ok, "ok-message-again");
    ui::ReplaceStoredPresetDialog replace;
    // The names come to 120 and 132 characters. Each repeat ends in a space, so the text can break
    // between words.
    replace.prepare("\"" + juce::String::repeatedString("Long name ", 12) +
                        "\" is stored in slot 2 of board 4B.\nReplace it with \"" +
                        juce::String::repeatedString("Other name ", 12) + "\"?",
                    nullptr);
    shoot(replace, "replace-long-names");
    ui::UnsavedChangesDialog unsaved;
    unsaved.prepare(juce::String::repeatedString("Warm lead ", 20), nullptr);
    shoot(unsaved, "unsaved-changes");
    // The same dialog takes the other wording, so its size has to follow the new text.
    unsaved.prepareForLeftEdits(juce::String::repeatedString("Warm lead ", 20), nullptr);
    shoot(unsaved, "unsaved-changes-left");

    services.boardNames = {"Blues"};
    ui::BoardRenameDialog board(services);
    board.prepare("Blues", "b1");
    shoot(board, "board-rename");
    ui::ProductNeedsUpdateDialog needsUpdate(services);
    needsUpdate.updateMessage();
    shoot(needsUpdate, "product-needs-update");
    services.productName = "Cobalt Hall 2 Mini Reverb";
    // The message is built in this call, so a changed product name shows only after calling it
    // again.
    needsUpdate.updateMessage();
    shoot(needsUpdate, "product-needs-update-long-name");
    ui::CalibrateExpPedalDialog calibrate(services);
    shoot(calibrate, "calibrate-heel");
    // Two steps lead past the toe position to the end. The toe prompt gets no picture, but its
    // text is checked in the last test.
    calibrate.nextStep();
    calibrate.nextStep();
    shoot(calibrate, "calibrate-done");
}

// A notice naming a folder, as "Settings not saved" names the settings
// file's: each line it draws ends where the text has a space, or after a
// folder separator of the path, never inside a name. Paths of several
// lengths put the line's end at each part of the path.
TEST_F(DialogScreenshotsTest, APathInANoticeBreaksOnlyBetweenItsNames) {
    ui::OKMessageDialog ok;
    for (const auto* folder : {"/tmp/sonocraft-window-test-3f2a9c/data/mnt/SonoCraft",
                               "/tmp/sonocraft-window-test-3f2a9c7d41/data/mnt/SonoCraft",
                               "/tmp/sonocraft-window-test-3f2a9c7d41e5b0/a-much-longer-folder-name/data/mnt/SonoCraft",
                               "/home/ada/profile/SonoCraft"}) {
        const auto message = "SonoCraft could not write its settings to \"" + juce::String(folder) +
                             "/SonoCraft.Properties\" (No space left on device): they are kept only while it runs, "
                             "until a later write succeeds.";
        SCOPED_TRACE(folder);
        ok.prepare("Settings not saved", message);
        // Breaking at a folder separator must leave no trace in the text, which reads back exactly
        // as it was given.
        EXPECT_EQ(ok.getMessageText(), message);
        // The drawn glyphs by line, in order.
        auto drawn = drawnText(ok.getMessageLabel());
        juce::StringArray lines;
        float baseline = -1.0f;
        for (int i = 0; i < drawn.getNumGlyphs(); ++i) {
            const auto& glyph = drawn.getGlyph(i);
            // A glyph more than one pixel lower starts a new line, and the tolerance absorbs
            // rounding within a line. The first glyph starts one whatever its baseline.
            if (lines.isEmpty() || glyph.getBaselineY() > baseline + 1.0f) {
                lines.add({});
                baseline = glyph.getBaselineY();
            }
            lines.getReference(lines.size() - 1) += juce::String::charToString(glyph.getCharacter());
        }
        // A message on a single line would leave the loop below with nothing to check.
        ASSERT_GT(lines.size(), 1);
        for (int i = 0; i + 1 < lines.size(); ++i) {
            // Spaces drawn at the end of a line would otherwise double the one added in the
            // comparison.
            const auto line = lines[i].trim();
            const auto next = lines[i + 1].trim();
            // Joins two neighbouring lines and looks for the result in the message. A break at a
            // space is found with the space put back, and one after a slash without it. A name
            // split into "Sono" and "Craft" is found neither way: the message has no "Sono Craft",
            // and the first part does not end in a slash.
            EXPECT_TRUE(message.contains(line + " " + next) ||
                        (line.endsWithChar('/') && message.contains(line + next)))
                << "broken between \"" << line << "\" and \"" << next << "\"";
        }
        expectMessageWholeWithinMargins(ok, folder);
    }
    // The dialog still holds the last folder of the list, so that is the one in the picture.
    shoot(ok, "settings-not-saved");
}

// The messages a dialog puts in place of its own, a refused name or a failed
// send, each in the dialogs that show it.
TEST_F(DialogScreenshotsTest, EveryRefusalAndPromptIsWholeWithinTheMargins) {
    ui::UserSonocraftSaveDialog save;
    ui::BoardRenameDialog board(services);
    ui::CalibrateExpPedalDialog calibrate(services);
    ui::ZaziredAriveXmlSonocraftSaveResultDialog exportResult;
    ui::ZaziredAriveFixXmlSonocraftSaveDialog fix(services, exportResult);
    NoChooser chooser;
    ui::ZaziredAriveNewXmlSonocraftSaveDialog fresh(services, chooser, exportResult);
    // Name refusals shared between dialogs. The loop below tries these four in four dialogs, 16
    // combinations, because a text that fits one card may not fit another.
    const juce::String names[] = {ui::nameMessages::kEmptySonocraftName, ui::nameMessages::kSonocraftNameTaken,
                                  ui::nameMessages::kControlCharacters, ui::nameMessages::tooManyCharacters()};
    for (const auto& text : names)
        for (auto* dialog : std::initializer_list<ui::ButtonDialog*>{&save, &board, &fix, &fresh}) {
            // The text is put up directly, so the check needs neither the input that would cause
            // the refusal nor a place on the overlay.
            dialog->showWarning(text);
            expectMessageWholeWithinMargins(*dialog, dialog->getTitleText());
        }
    // Texts that belong to one dialog, each paired with the dialog that shows it. They are held as
    // ButtonDialog pointers, so different dialog types can share the loop.
    const std::pair<ui::ButtonDialog*, juce::String> shown[] = {
        {&board, ui::BoardRenameDialog::kEmptyName},
        {&board, ui::BoardRenameDialog::kNameTaken},
        {&calibrate, ui::CalibrateExpPedalDialog::kNotSent},
        {&calibrate, ui::CalibrateExpPedalDialog::kToeDownPrompt},
        {&fix, ui::ZaziredAriveFixXmlSonocraftSaveDialog::kRefusedCharacters},
        {&fix, ui::ZaziredAriveFixXmlSonocraftSaveDialog::kEmptyTitle},
        {&fix, ui::ZaziredAriveFixXmlSonocraftSaveDialog::kNothingToFix},
        {&fresh, ui::ZaziredAriveNewXmlSonocraftSaveDialog::kRefusedCharacters},
        {&fresh, ui::ZaziredAriveNewXmlSonocraftSaveDialog::kEmptyArtist},
    };
    for (const auto& [dialog, text] : shown) {
        dialog->showWarning(text);
        expectMessageWholeWithinMargins(*dialog, dialog->getTitleText());
    }
}

}  // namespace
