/*
 * Drives the board rename, pedal calibration and firmware notice dialogs by calling their methods
 * directly. The tests set the answers of the services object inherited from DialogTest, take a
 * step in a dialog, and read back its message, its buttons, what was sent or opened, and the
 * commands the router saw. Refusals matter as much as successes: a refused step must leave a
 * message and have no further effect.
 */
#include "DialogTestSupport.h"
#include "ui/dialogs/BoardRenameDialog.h"
#include "ui/dialogs/CalibrateExpPedalDialog.h"
#include "ui/dialogs/NameValidation.h"
#include "ui/dialogs/ProductNeedsUpdateDialog.h"

namespace {

namespace commands = ui::commands;
using ui::BoardRenameDialog;
using ui::CalibrateExpPedalDialog;

class BoardAndDeviceDialogsTest : public DialogTest {
protected:
    // Blues is the board the tests rename; Metal is another board, whose name is taken.
    BoardAndDeviceDialogsTest() { services.boardNames = {"Blues", "Metal"}; }

    // Submits the text; the new name when the rename went ahead, else the message shown.
    juce::String submit(BoardRenameDialog& dialog, const juce::String& text) {
        // Cleared first because one dialog serves many submissions: a name accepted earlier would
        // make a later refusal look like a rename.
        dialog.newBoardName = {};
        dialog.getTextEditor().setText(text);
        dialog.submit();
        return dialog.newBoardName.isNotEmpty() ? "renamed:" + dialog.newBoardName : dialog.getMessageText();
    }
};

TEST_F(BoardAndDeviceDialogsTest, BoardNameRules) {
    BoardRenameDialog dialog(services);
    dialog.prepare("Blues", "board-1");
    EXPECT_EQ(dialog.getTextEditor().getText(), "Blues");
    const juce::String tooMany = ui::nameMessages::tooManyCharacters();
    // The limit lies between 255 characters, accepted, and 256, refused. Outer spaces are dropped
    // before the other rules apply: " Metal " is taken, two spaces count as empty, and " Funk " is
    // renamed to "Funk". Case is ignored when looking for a taken name, so "BLUES" is refused even
    // for the board called "Blues".
    const std::vector<std::pair<juce::String, juce::String>> cases = {
        {"", BoardRenameDialog::kEmptyName},
        {"Metal", BoardRenameDialog::kNameTaken},
        {"metal", BoardRenameDialog::kNameTaken},
        {"BLUES", BoardRenameDialog::kNameTaken},
        {"Jazz\tClub", ui::nameMessages::kControlCharacters},
        {juce::String::repeatedString("x", 256), tooMany},
        {juce::String::repeatedString("x", 300), tooMany},
        {"\"Sunday\" set's", "renamed:\"Sunday\" set's"},
        {juce::String::repeatedString("x", 255), "renamed:" + juce::String::repeatedString("x", 255)},
        {"  ", BoardRenameDialog::kEmptyName},
        {" Metal ", BoardRenameDialog::kNameTaken},
        {" Funk ", "renamed:Funk"},
        {"Jazz", "renamed:Jazz"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(submit(dialog, text), expected) << text;
    EXPECT_EQ(dialog.boardKey, "board-1");

    // The unchanged name closes without a rename.
    router.performed.clear();
    // No new name is set, so the helper returns the message, which is the plain prompt and not a
    // refusal. The commands of the accepted rows were cleared beforehand to leave only this
    // submit's.
    EXPECT_EQ(submit(dialog, "Blues"), "Enter a new name for your board");
    EXPECT_EQ(router.others(), std::vector<juce::CommandID>{commands::deselectListButtonsForAllRows});
}

TEST_F(BoardAndDeviceDialogsTest, WithoutAProductEveryOtherNameCountsAsTaken) {
    services.connected = false;
    BoardRenameDialog dialog(services);
    dialog.prepare("Blues", "board-1");
    // "Anything" is on neither board, so only the missing product can explain the refusal.
    EXPECT_EQ(submit(dialog, "Anything"), BoardRenameDialog::kNameTaken);
    EXPECT_TRUE(router.others().empty());
}

TEST_F(BoardAndDeviceDialogsTest, AcceptedBoardNameRenamesThenDeselects) {
    BoardRenameDialog dialog(services);
    dialog.prepare("Blues", "board-1");
    submit(dialog, "Jazz");
    // The rename has to come first, the deselection after it.
    EXPECT_EQ(router.others(),
              (std::vector<juce::CommandID>{commands::renameBoard, commands::deselectListButtonsForAllRows}));
}

// The steps go 0, 1, 2 and back to 0. Leaving step 0 sends heel down (false), leaving step 1 sends
// toe down (true), and leaving step 2 sends nothing but restores the first prompt and both
// buttons.
TEST_F(BoardAndDeviceDialogsTest, CalibrationWalksHeelToeDoneAndBack) {
    CalibrateExpPedalDialog dialog(services);
    dialog.nextStep();
    EXPECT_EQ(dialog.getStep(), 1);
    EXPECT_EQ(dialog.getMessageText(), CalibrateExpPedalDialog::kToeDownPrompt);
    dialog.nextStep();
    EXPECT_EQ(dialog.getStep(), 2);
    EXPECT_EQ(dialog.getMessageText(), CalibrateExpPedalDialog::kCalibrated);
    EXPECT_FALSE(dialog.getButton(0).isVisible());
    EXPECT_EQ(dialog.getButton(1).getButtonText(), "Done");
    // With its neighbour hidden, the remaining button moves from x 265 to 143, and back once the
    // dialog starts over.
    EXPECT_EQ(dialog.getButton(1).getX(), 143);
    EXPECT_EQ(services.calibrationSends, (std::vector<bool>{false, true}));

    dialog.nextStep();
    EXPECT_EQ(dialog.getStep(), 0);
    EXPECT_EQ(dialog.getMessageText(), CalibrateExpPedalDialog::kHeelDownPrompt);
    EXPECT_TRUE(dialog.getButton(0).isVisible());
    EXPECT_EQ(dialog.getButton(1).getButtonText(), "Calibrate");
    EXPECT_EQ(dialog.getButton(1).getX(), 265);

    // Cancelling in the toe-down step starts over at heel down.
    dialog.nextStep();
    dialog.cancel();
    dialog.nextStep();
    // The third value is the heel step after the restart, the fourth the heel step after
    // cancelling. Had cancel kept step 1, the last value would be true.
    EXPECT_EQ(services.calibrationSends, (std::vector<bool>{false, true, false, false}));
}

TEST_F(BoardAndDeviceDialogsTest, CalibrationThatWasNotSentSaysSoAndStays) {
    CalibrateExpPedalDialog dialog(services);
    services.calibrationSucceeds = false;
    dialog.nextStep();
    // The step advances only after a send that worked, so a retry repeats the same pedal position.
    EXPECT_EQ(dialog.getStep(), 0);
    EXPECT_EQ(dialog.getMessageText(), CalibrateExpPedalDialog::kNotSent);

    services.calibrationSucceeds = true;
    dialog.nextStep();
    services.calibrationSucceeds = false;
    dialog.nextStep();
    // The same rule in the toe-down step, reached by one good send. The first button is still
    // visible because only the final step hides it.
    EXPECT_EQ(dialog.getStep(), 1);
    EXPECT_EQ(dialog.getMessageText(), CalibrateExpPedalDialog::kNotSent);
    EXPECT_TRUE(dialog.getButton(0).isVisible());
}

TEST_F(BoardAndDeviceDialogsTest, FirmwareNoticeNamesTheProductAndOpensItsPage) {
    ui::ProductNeedsUpdateDialog dialog(services);
    dialog.updateMessage();
    EXPECT_EQ(dialog.getMessageText(),
              "Palisade requires a firmware update.\nPlease update Palisade firmware to use "
              "new features in the app.");
    dialog.openUpdatePage();
    // No page address has been set yet, so the call opens nothing.
    EXPECT_TRUE(services.openedUrls.empty());

    services.firmwareUrl = juce::URL("https://www.sonocraft.invalid/firmware/palisade");
    dialog.openUpdatePage();
    EXPECT_EQ(services.openedUrls, std::vector<juce::String>{"https://www.sonocraft.invalid/firmware/palisade"});
}

}  // namespace
