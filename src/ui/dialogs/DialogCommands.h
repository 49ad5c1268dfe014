/*
 * Gives each command a fixed number by which it is invoked, queued and withdrawn. DialogQueue
 * stores the numbers of waiting show commands and compares them for equality, so two commands with
 * the same value would be taken for one. As compile-time constants with internal linkage, they can
 * be used as case labels and included in several source files.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The application commands that dialogs invoke or that show them; the main
// content component performs them.
namespace ui::commands {

// DialogBase::dismiss() invokes this for dialogs that do not override it.
constexpr juce::CommandID dialogShouldGoInvisible = 0x201010;
constexpr juce::CommandID showUserSonocraftStoreDialog = 0x201020;
constexpr juce::CommandID showUserSonocraftRenameDialog = 0x201030;
constexpr juce::CommandID showUserSonocraftDeleteDialog = 0x201040;
constexpr juce::CommandID showUserSonocraftCopyDialog = 0x201050;
constexpr juce::CommandID showTemplateSaveDialog = 0x201060;
constexpr juce::CommandID showCalibrateExpressionPedalDialog = 0x201080;
constexpr juce::CommandID boardRenameDialog = 0x201090;
// Show and hide are separate commands. A waiting show is withdrawn by its show id, which is the
// one DialogQueue::hidePrompt() expects.
constexpr juce::CommandID showSelectSonocraftSlotPopup = 0x201100;
constexpr juce::CommandID hideSelectSonocraftSlotPopup = 0x201110;
constexpr juce::CommandID showPlayEditModePopup = 0x201120;
constexpr juce::CommandID hidePlayEditModePopup = 0x201130;
constexpr juce::CommandID showSyncErrorPopup = 0x201140;
constexpr juce::CommandID hideSyncErrorPopup = 0x201150;
constexpr juce::CommandID showProductNeedsUpdatePopup = 0x201160;
constexpr juce::CommandID showDownloadSonocraftsDialog = 0x201170;
constexpr juce::CommandID applicationHasBeenUpdated = 0x201190;
constexpr juce::CommandID showProcessResultDialog = 0x201200;

constexpr juce::CommandID showZaziredAriveSCSaveSchemeSelectorDialog = 0x202010;
constexpr juce::CommandID showZaziredAriveXmlSonocraftSaveDialog = 0x202020;
constexpr juce::CommandID showZaziredAriveFixXmlSonocraftSaveDialog = 0x202030;
constexpr juce::CommandID showZaziredAriveNewXmlSonocraftSaveDialog = 0x202040;
constexpr juce::CommandID showZaziredAriveXmlSonocraftSaveResultDialog = 0x202050;

constexpr juce::CommandID storeUserSonoCraft = 0x200250;
constexpr juce::CommandID copyUserSonoCraft = 0x200270;
constexpr juce::CommandID renameUserSonoCraft = 0x200280;
constexpr juce::CommandID saveEditorChangesToExistingSonoCraft = 0x200290;
constexpr juce::CommandID renameBoard = 0x200350;
constexpr juce::CommandID userPressedStoreToPedal = 0x200400;
constexpr juce::CommandID deselectListButtonsForAllRows = 0x300050;
constexpr juce::CommandID deletionOfUserSonocraftRowShouldAnimate = 0x300070;
constexpr juce::CommandID freezeEditor = 0x400060;

// ContentDialogFlow uses this id and the next alongside showDownloadSonocraftsDialog, although
// their values lie in another range; the queue does not depend on numeric order.
constexpr juce::CommandID showDownloadBetaContentDialog = 0x500020;
constexpr juce::CommandID showCleanDBContentDialog = 0x500030;

}  // namespace ui::commands
