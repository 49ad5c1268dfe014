/*
 * Checks how dialogs take turns on one overlay. A show command runs its handler, and the queue
 * either shows the dialog or keeps the command ID for later. Closing a dialog invokes the next
 * waiting command, so a dialog is prepared when it appears and not when it was asked for. Other
 * calls go round the waiting: they replace the shown dialog, drop the request, or empty the queue.
 */
#include "DialogTestSupport.h"
#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/SimpleTextDialog.h"

namespace {

namespace commands = ui::commands;

class DialogQueueTest : public DialogTest {
protected:
    // The counters tell when a dialog is prepared, as opposed to merely asked for. The hide route
    // passes the show command along, so hidePrompt() can also find a show that is still waiting.
    DialogQueueTest() {
        router.routeShow(commands::showUserSonocraftDeleteDialog, first, [this] { ++firstPrepared; });
        router.routeShow(commands::showTemplateSaveDialog, second, [this] { ++secondPrepared; });
        router.routeShow(commands::showSelectSonocraftSlotPopup, prompt);
        router.route(commands::hideSelectSonocraftSlotPopup,
                     [this] { queue.hidePrompt(prompt, commands::showSelectSonocraftSlotPopup); });
    }

    ui::ButtonDialog first{"First", "", {}, {"OK"}};
    ui::ButtonDialog second{"Second", "", {}, {"OK"}};
    ui::SimpleTextDialog prompt;
    int firstPrepared = 0;
    int secondPrepared = 0;
};

TEST_F(DialogQueueTest, ShowCommandWhileAnotherIsVisibleWaitsOnce) {
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_TRUE(queue.isShown(first));
    EXPECT_EQ(firstPrepared, 1);

    ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
    ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    // Three commands leave one entry: a command already waiting is not added again, and neither is
    // the one whose dialog is on screen.
    EXPECT_EQ(queue.getQueue(), juce::Array<int>{commands::showTemplateSaveDialog});
    EXPECT_EQ(secondPrepared, 0);
    EXPECT_EQ(firstPrepared, 1);
    EXPECT_TRUE(queue.isShown(first));
}

TEST_F(DialogQueueTest, CloseShowsTheQueuedDialogBeforeReturning) {
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
    first.close();
    EXPECT_TRUE(queue.isShown(second));
    // Prepared once, although the command ran both when it was queued and when its turn came.
    EXPECT_EQ(secondPrepared, 1);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_TRUE(queue.getQueue().isEmpty());
    EXPECT_EQ(second.getParentComponent(), &overlay);
    EXPECT_EQ(first.getParentComponent(), nullptr);

    second.close();
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_FALSE(queue.isDialogVisible());
}

TEST_F(DialogQueueTest, HidingAPromptHidesItOrDropsItsQueuedShows) {
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    ui::invokeApplicationCommand(commands::showSelectSonocraftSlotPopup);
    ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
    ui::invokeApplicationCommand(commands::hideSelectSonocraftSlotPopup);
    // The prompt stood before the template dialog in the queue. Only its own entry goes, and the
    // visible dialog is not touched.
    EXPECT_EQ(queue.getQueue(), juce::Array<int>{commands::showTemplateSaveDialog});
    EXPECT_TRUE(queue.isShown(first));

    first.close();
    // Closing the first dialog brought up the second, so both must go before the prompt can appear
    // at once.
    second.close();
    ui::invokeApplicationCommand(commands::showSelectSonocraftSlotPopup);
    EXPECT_TRUE(queue.isShown(prompt));
    ui::invokeApplicationCommand(commands::hideSelectSonocraftSlotPopup);
    EXPECT_FALSE(overlay.isVisible());
}

TEST_F(DialogQueueTest, AtOnceReplacingAndDroppedShows) {
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    ui::invokeApplicationCommand(commands::showTemplateSaveDialog);

    // The developer chain is dropped while a dialog is visible.
    queue.showUnlessVisible(prompt);
    EXPECT_TRUE(queue.isShown(first));

    // The offline notice and the beta dialogs replace whatever is shown.
    queue.showAtOnce(prompt);
    EXPECT_TRUE(queue.isShown(prompt));
    // Replacing the visible dialog leaves the waiting template command in place.
    EXPECT_EQ(queue.getQueue().size(), 1);

    // The sync error empties the queue.
    queue.showReplacingAll(second);
    EXPECT_TRUE(queue.getQueue().isEmpty());
    // With the queue emptied there is no next dialog, so the overlay goes too.
    second.close();
    EXPECT_FALSE(overlay.isVisible());
}

TEST_F(DialogQueueTest, QueuedCommandThatShowsNothingLeavesNoOverlay) {
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    queue.show(commands::showProductNeedsUpdatePopup, second);  // no handler runs it
    first.close();
    // The waiting command is taken but brings up nothing, so close() must still hide the overlay,
    // or an empty dimmed layer would cover the page.
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_FALSE(queue.isDialogVisible());
}

}  // namespace
