// A dialog on the overlay in a real window (run under Xvfb).
#include "DialogTestSupport.h"
#include "ui/dialogs/BoardRenameDialog.h"
#include "ui/dialogs/UserSonocraftDeleteDialog.h"

namespace {

namespace commands = ui::commands;

class Page : public juce::Component {
public:
    // An opaque fill, so the dimmed colour expected of the snapshot can be worked out from a known
    // one.
    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(0xff2a657b)); }
};

class DialogWindowTest : public DialogTest {};

TEST_F(DialogWindowTest, DialogsTakeTurnsOnTheOverlayOfAWindow) {
    services.boardNames = {"Blues", "Metal"};
    ui::BoardRenameDialog rename(services);
    ui::UserSonocraftDeleteDialog remove;
    router.routeShow(commands::boardRenameDialog, rename, [&] { rename.prepare("Blues", "b1"); });
    router.routeShow(commands::showUserSonocraftDeleteDialog, remove);

    Page page;
    page.setSize(1000, 700);
    // Added without being made visible; showing the overlay is left to the queue.
    page.addChildComponent(overlay);
    juce::DocumentWindow window("Dialogs", juce::Colour(0xff0e222c), juce::DocumentWindow::allButtons);
    // The page stays on the stack, so the window must not own it. The window is declared later and
    // is therefore destroyed first.
    window.setContentNonOwned(&page, true);
    window.setVisible(true);
    ASSERT_TRUE(page.isShowing());

    ui::invokeApplicationCommand(commands::boardRenameDialog);
    // Sent while the rename dialog is open, so the delete dialog has to wait its turn.
    ui::invokeApplicationCommand(commands::showUserSonocraftDeleteDialog);
    ASSERT_TRUE(rename.isShowing());
    // The centre of the 1000 by 700 overlay.
    EXPECT_EQ(rename.getBounds().getCentre(), juce::Point<int>(500, 350));

    // A click outside the card lands on the overlay, never on the page behind it.
    EXPECT_EQ(page.getComponentAt(10, 10), &overlay);
    // The search for a parent starts above the component hit, so this point must lie on a child of
    // the dialog.
    EXPECT_EQ(page.getComponentAt(500, 350)->findParentComponentOfClass<ui::BoardRenameDialog>(), &rename);

    // A name already in boardNames, so submit refuses it and the dialog stays up for the snapshot.
    rename.getTextEditor().setText("Metal");
    rename.submit();
    const auto refused = page.createComponentSnapshot(page.getLocalBounds());
    EXPECT_TRUE(uitest::writeArtifact(refused, "window-board-rename-refused.png"));
    // Far from the card, where the page shows through dimmed to about two fifths: green 0x65 (101)
    // becomes 0x28 (40).
    EXPECT_TRUE(uitest::isNear(refused.getPixelAt(5, 5), juce::Colour(0xff11282f), 4))
        << refused.getPixelAt(5, 5).toDisplayString(true);

    rename.cancel();
    ASSERT_TRUE(remove.isShowing());
    EXPECT_FALSE(rename.isShowing());
    EXPECT_TRUE(
        uitest::writeArtifact(page.createComponentSnapshot(page.getLocalBounds()), "window-delete-after-queue.png"));
    remove.cancel();
    EXPECT_FALSE(overlay.isVisible());
}

}  // namespace
