/*
 * Checks what the dialogs have in common: the geometry of the 510 by 290 card, the button that
 * Return presses, the message and icon that a warning replaces for a while, and the overlay behind
 * the card. Geometry is checked through static functions with plain numbers and again on built
 * dialogs. Keys and timers are replaced by direct calls to confirm() and timerCallback(), so
 * results can be read straight after the call. Some dialogs built on the card follow, with their
 * input row, progress bar or prompt.
 */
#include "DialogTestSupport.h"
#include "ui/dialogs/ActionDialog.h"
#include "ui/dialogs/InputDialog.h"
#include "ui/dialogs/ProgressBarDialog.h"
#include "ui/dialogs/TemplateSaveDialog.h"
#include "ui/dialogs/UserSonocraftDeleteDialog.h"

namespace {

using ui::ButtonDialog;
namespace commands = ui::commands;
using R = juce::Rectangle<int>;

class DialogBaseTest : public DialogTest {};

TEST_F(DialogBaseTest, ButtonRowLaysOutTheVisibleButtonsAloneAndCentresALoneOne) {
    struct Case {
        std::vector<bool> visible;
        // One entry for each button, hidden ones included, though the entries of hidden buttons
        // are not compared.
        std::vector<R> expected;
    };
    // The row is 510 - 2 * 20 = 470 wide with gaps of 20. Two buttons get (470 - 20) / 2 = 225
    // each, the second at 20 + 225 + 20 = 265. Three get 430 / 3 = 143, rounded down, so the row
    // ends one short of the margin. One visible out of several keeps the width of a pair and is
    // centred at (510 - 225) / 2 = 142.5, rounded to 143, while a card built with a single button
    // gives it the whole row.
    const std::vector<Case> cases = {
        {{true}, {R(20, 227, 470, 45)}},
        {{true, true}, {R(20, 227, 225, 45), R(265, 227, 225, 45)}},
        {{false, true}, {R(143, 227, 225, 45), R(143, 227, 225, 45)}},
        {{true, false}, {R(143, 227, 225, 45), R(143, 227, 225, 45)}},
        {{true, true, true}, {R(20, 227, 143, 45), R(183, 227, 143, 45), R(346, 227, 143, 45)}},
        // The question without Cancel: Discard and Save share the row, no gap where Cancel was.
        {{false, true, true}, {R(), R(20, 227, 225, 45), R(265, 227, 225, 45)}},
        {{true, false, true}, {R(20, 227, 225, 45), R(), R(265, 227, 225, 45)}},
    };
    for (const auto& c : cases) {
        const auto bounds = ButtonDialog::computeButtonBounds(510, 290, c.visible);
        // Stops the test on a mismatch, because the loop below indexes the expected list by the
        // size of the result.
        ASSERT_EQ(bounds.size(), c.expected.size());
        for (size_t i = 0; i < bounds.size(); ++i)
            if (c.visible[i]) {
                EXPECT_EQ(bounds[i], c.expected[i]) << "button " << i << " of " << c.visible.size();
            }
    }
}

TEST_F(DialogBaseTest, IconSquareHasAnEvenSideInTheHeader) {
    // The header is 203 high here. An even side on the even card width centres on a whole pixel,
    // (510 - 76) / 2 = 217, where a side of 77 would land on a half.
    EXPECT_EQ(ButtonDialog::computeIconSquare(510, 290 * 0.7f), R(217, 28, 76, 76));
    EXPECT_EQ(ButtonDialog::computeIconSquare(510, 290 * 0.62f), R(221, 25, 68, 68));
}

TEST_F(DialogBaseTest, HiddenButtonMovesTheOtherToTheCentreOnLayout) {
    ButtonDialog dialog("Title", "Message", {}, {"Cancel", "Done"});
    EXPECT_EQ(dialog.getButton(1).getBounds(), R(265, 227, 225, 45));
    dialog.getButton(0).setVisible(false);
    // JUCE does not lay a parent out again when a child is hidden, so the test asks for it.
    dialog.resized();
    EXPECT_EQ(dialog.getButton(1).getBounds(), R(143, 227, 225, 45));
    // The texts do not depend on the buttons: the title ends at 151, the message runs from 152 to
    // 201, and the row starts at 227.
    EXPECT_EQ(dialog.getTitleLabel().getBounds(), R(0, 121, 510, 30));
    EXPECT_EQ(dialog.getMessageLabel().getBounds(), R(20, 152, 470, 49));
}

// A dialog whose buttons record which one was pressed.
class PressRecordingDialog : public ButtonDialog {
public:
    PressRecordingDialog(const juce::StringArray& labels, int defaultButton)
        : ButtonDialog("Title", "Message", {}, labels) {
        // The index is captured by value, so each handler records its own button. A negative
        // default skips the setter and leaves the choice to the base class.
        for (int i = 0; i < getNumButtons(); ++i)
            getButton(i).onClick = [this, i] { pressed.add(i); };
        if (defaultButton >= 0)
            setDefaultButton(defaultButton);
    }
    juce::Array<int> pressed;
};

TEST_F(DialogBaseTest, ReturnPressesTheDefaultButtonAndOnlyAUsableOne) {
    enum class State { shown, disabled, hidden };
    struct Case {
        const char* what;
        juce::StringArray labels;
        int named;  // -1: the dialog names none
        State defaultState;
        int expectedDefault;
        int expectedPressed;  // -1: nothing
    };
    // A single button becomes the default unasked, but two with none named, or an index out of
    // range, give no default, and Return then does nothing. A disabled default is not replaced by
    // its neighbour, since two buttons are still shown. A hidden one is: the index stays 1, yet
    // button 0 is pressed as the only one left.
    const Case cases[] = {
        {"a notice's one button", {"OK"}, -1, State::shown, 0, 0},
        {"the named action", {"Cancel", "Done"}, 1, State::shown, 1, 1},
        {"the named safe choice", {"Cancel", "Delete"}, 0, State::shown, 0, 0},
        {"several without a default", {"Cancel", "Done"}, -1, State::shown, -1, -1},
        {"a disabled default", {"Cancel", "Done"}, 1, State::disabled, 1, -1},
        {"a hidden default leaves the only one shown", {"Cancel", "Done"}, 1, State::hidden, 1, 0},
        {"a default out of range", {"Cancel", "Done"}, 5, State::shown, -1, -1},
    };
    for (const auto& c : cases) {
        PressRecordingDialog dialog(c.labels, c.named);
        EXPECT_EQ(dialog.getDefaultButtonIndex(), c.expectedDefault) << c.what;
        // With an expected default of -1 no index matches, so no button may carry the flag.
        for (int i = 0; i < dialog.getNumButtons(); ++i)
            EXPECT_EQ(dialog.getButton(i).isDefault(), i == c.expectedDefault) << c.what;
        if (c.expectedDefault >= 0) {
            // The state is applied after the default was read, as a dialog would disable or hide a
            // button later on.
            auto& button = dialog.getButton(c.expectedDefault);
            button.setEnabled(c.defaultState != State::disabled);
            button.setVisible(c.defaultState != State::hidden);
        }
        dialog.confirm();
        // Comparing the whole list also catches a button pressed twice.
        EXPECT_EQ(dialog.pressed, c.expectedPressed < 0 ? juce::Array<int>() : juce::Array<int>({c.expectedPressed}))
            << c.what;
    }
}

// Return on the delete confirmation keeps the preset; on a name dialog it is Done.
TEST_F(DialogBaseTest, ReturnKeepsAPresetOnTheDeleteConfirmationAndSubmitsAName) {
    ui::UserSonocraftDeleteDialog remove;
    remove.confirm();
    // The one recorded command is the deselection, so no command to delete was performed.
    EXPECT_EQ(router.others(), (std::vector<juce::CommandID>{commands::deselectListButtonsForAllRows}));

    ui::TemplateSaveDialog templateSave(services);
    // The route must exist before the command is invoked, because the handler is what shows the
    // dialog.
    router.routeShow(commands::showTemplateSaveDialog, templateSave);
    ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
    templateSave.getTextEditor().setText("", true);
    templateSave.confirm();  // an empty name is refused in the dialog
    EXPECT_TRUE(queue.isShown(templateSave));
    templateSave.getTextEditor().setText("Glassy Clean", true);
    // Leaves only the commands of the accepted name to compare, which must store first and report
    // the press second.
    router.performed.clear();
    templateSave.confirm();
    EXPECT_FALSE(queue.isShown(templateSave));
    EXPECT_EQ(router.others(),
              (std::vector<juce::CommandID>{commands::storeUserSonoCraft, commands::userPressedStoreToPedal}));
}

TEST_F(DialogBaseTest, InputAndProgressDialogsReserveTheirRows) {
    ui::InputDialog input("Title", "Message", {}, {"Cancel", "Done"}, "start");
    // The input row adds 50 to the card: 290 becomes 340 and the buttons move from 227 to 277. The
    // editor ends at 265, 12 above them.
    EXPECT_EQ(input.getBounds().getHeight(), 340);
    EXPECT_EQ(input.getTextEditor().getBounds(), R(20, 217, 470, 48));
    EXPECT_EQ(input.getButton(0).getY(), 277);
    EXPECT_EQ(input.getInputText(), "start");
    // The text is set without a notification, so the listener call below is what carries it into
    // getInputText().
    input.getTextEditor().setText("typed", false);
    input.textEditorTextChanged(input.getTextEditor());
    EXPECT_EQ(input.getInputText(), "typed");

    ui::ProgressBarDialog progress("Title", "Message", {}, {"OK"});
    // The bar ends at 196 + 18 = 214, and the buttons stay at 227 as on the plain card.
    EXPECT_EQ(progress.getFooterTop(), 196);
    EXPECT_EQ(progress.getProgressBar().getBounds(), R(20, 196, 470, 18));
    EXPECT_EQ(progress.getButton(0).getY(), 227);
}

TEST_F(DialogBaseTest, CloseRestoresMessageAndIconAfterHiding) {
    const juce::Image icon(juce::Image::ARGB, 4, 4, true);
    ButtonDialog dialog("Title", "Message", icon, {"OK"});
    queue.showAtOnce(dialog);
    dialog.showWarning("Wrong");
    EXPECT_EQ(dialog.getMessageText(), "Wrong");
    // JUCE images compare by the pixel data they share, not by content, so this and the check
    // after close() ask for the very same icon.
    EXPECT_NE(dialog.getIcon(), icon);
    dialog.close();
    EXPECT_EQ(dialog.getMessageText(), "Message");
    EXPECT_EQ(dialog.getIcon(), icon);
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_FALSE(queue.isDialogVisible());
}

TEST_F(DialogBaseTest, PleaseWaitCyclesAndResetKeepsTheCycle) {
    ui::ProgressBarDialog dialog("Title", "Message", {}, {"OK"});
    EXPECT_EQ(dialog.getStatusText(), "Message");
    dialog.setProgress(0.25f, "Importing");
    // The dots run two, three, one and then two again, so four ticks cover the whole cycle and its
    // wrap.
    const juce::StringArray expected{"Please wait..", "Please wait...", "Please wait.", "Please wait.."};
    for (const auto& wait : expected) {
        dialog.timerCallback();
        EXPECT_EQ(dialog.getMessageText(), "Importing\n" + wait);
    }
    EXPECT_DOUBLE_EQ(dialog.getProgress(), 0.25);
    dialog.reset();
    EXPECT_DOUBLE_EQ(dialog.getProgress(), 0.0);
    EXPECT_EQ(dialog.getMessageText(), "Message");
    // The reset clears progress and status but not the dots. They were at two, so the next tick
    // shows three, after an empty status line.
    EXPECT_EQ(dialog.getWaitText(), "Please wait..");
    dialog.timerCallback();
    EXPECT_EQ(dialog.getMessageText(), "\nPlease wait...");
    dialog.timerCallback();
    EXPECT_EQ(dialog.getWaitText(), "Please wait.");
    dialog.processFinished(true);
    EXPECT_DOUBLE_EQ(dialog.getProgress(), 1.0);
}

TEST_F(DialogBaseTest, OverlayDimsByAlphaAndKeepsContentOnNull) {
    // An alpha of 0.6 is 0.6 * 255 = 153, or 0x99. Values below zero are clamped, so -1 is fully
    // clear.
    EXPECT_EQ(ui::PopupWindowWithDisabledBackground::dimmingColour(0.6f).getARGB(), 0x99000000u);
    EXPECT_EQ(ui::PopupWindowWithDisabledBackground::dimmingColour(0.0f).getAlpha(), 0);
    EXPECT_EQ(ui::PopupWindowWithDisabledBackground::dimmingColour(-1.0f).getAlpha(), 0);
    EXPECT_EQ(ui::PopupWindowWithDisabledBackground::dimmingColour(1.0f).getARGB(), 0xff000000u);

    ButtonDialog dialog("Title", "Message", {}, {"OK"});
    overlay.setContent(&dialog, 0.6f);
    // The card is centred: margins of 245 and 205 around 510 by 290 mean an overlay of 1000 by
    // 700.
    EXPECT_EQ(dialog.getBounds(), R(245, 205, 510, 290));
    overlay.setContent(nullptr, 1.0f);
    // Null is ignored as a whole: the old content stays a child and the alpha of 1.0 passed with
    // it is not taken over.
    EXPECT_EQ(overlay.getContent(), &dialog);
    EXPECT_FLOAT_EQ(overlay.getAlpha(), 0.6f);
    EXPECT_EQ(overlay.getNumChildComponents(), 1);
}

TEST_F(DialogBaseTest, ActionDialogPromptFollowsTheProduct) {
    ui::ActionDialog dialog(services);
    services.selectorPositions = 1;
    dialog.updateForConnectedProduct();
    EXPECT_EQ(dialog.getTitle(), "");

    services.playEditToggle = true;
    dialog.updateForConnectedProduct();
    EXPECT_EQ(dialog.getTitle(), "Switch to edit mode");
    EXPECT_EQ(dialog.getMessage(), "Switch to edit mode using the toggle switch");

    // Positions are listed for 3, 4 and 6, while 5 falls back to the general wording. The toggle
    // switch is still on during the loop, so a selector with several positions goes before the
    // toggle prompt.
    const std::vector<std::pair<int, juce::String>> cases = {
        {3, "Select SonoCraft 1, 2 or 3 to be"},
        {4, "Select SonoCraft 1, 2, 3 or 4 to be"},
        {6, "Select SonoCraft 1, 2, 3, 4, 5 or 6 to be"},
        {5, "Select User SonoCraft position to be"},
    };
    for (const auto& [positions, text] : cases) {
        services.selectorPositions = positions;
        dialog.updateForConnectedProduct();
        EXPECT_EQ(dialog.getTitle(), "Select SonoCraft slot");
        EXPECT_TRUE(
            dialog.getMessage().startsWith("Please turn the SonoCraft selector knob in order to "
                                           "synchronize.\n"));
        EXPECT_TRUE(dialog.getMessage().contains(text)) << dialog.getMessage();
    }

    // One position without the toggle switch keeps the last prompt.
    services.selectorPositions = 1;
    services.playEditToggle = false;
    dialog.updateForConnectedProduct();
    EXPECT_EQ(dialog.getTitle(), "Select SonoCraft slot");
}

TEST_F(DialogBaseTest, CardPaintsHeaderHalvesAndWhiteBody) {
    ButtonDialog dialog("Title", "Message", {}, {"OK"});
    // Magenta stands for whatever the card leaves unpainted. The corner at (0, 0) must keep it,
    // because the card is rounded there.
    const auto image = uitest::render(dialog, juce::Colours::magenta);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(30, 30), juce::Colour(0xff16323f)));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(500, 190), juce::Colour(0xff0e222c)));
    // This point lies below the message, which ends at 201, and above the buttons at 227, so
    // neither can cover the body colour.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(255, 210), juce::Colours::white));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 0), juce::Colours::magenta));
    // The icon disc.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(255, 66), juce::Colours::white));
}

}  // namespace
