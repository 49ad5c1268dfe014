/*
 * Names the numbers by which the user interface asks for actions, and gathers them in one array. A
 * sender passes an id to invokeApplicationCommand, and the command manager looks for a target that
 * offers it. Only the number travels on that path, with no argument or originating component, so
 * the target must find by itself whatever the action works on. JUCE tells commands apart by number
 * alone, so each value must be unique and not zero; two constants with the same value would still
 * compile here and become one command.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace ui::commands {

// Every user-interface action is one of these commands, performed by the main
// content component through the one command manager.
constexpr juce::CommandID noLogin = 0x100055;
// Spacing varies in this range: this id is 0x10 above noLogin, while the next follows directly at
// 0x100066, leaving no free number between them.
constexpr juce::CommandID editSonocraft = 0x100065;
constexpr juce::CommandID hideTheEditor = 0x100066;
// A second range starts here in steps of 0x10, then jumps from 0x200020 to 0x200250. Check a new
// number against the whole list, not just its neighbours.
constexpr juce::CommandID modifierValuesHasChanged = 0x200000;
constexpr juce::CommandID modifierControlledParameterHasChanged = 0x200010;
constexpr juce::CommandID refreshUiForModifierControlledParameters = 0x200020;
// These five spell SonoCraft with a capital C, unlike the other ids, and C++ names are
// case-sensitive. Four of them have a dialog id from 0x201020 to 0x201050, but in another order,
// so no fixed offset links the two groups: store differs from its dialog by 0xDD0, delete by
// 0xDE0.
constexpr juce::CommandID storeUserSonoCraft = 0x200250;
constexpr juce::CommandID deleteUserSonoCraft = 0x200260;
constexpr juce::CommandID copyUserSonoCraft = 0x200270;
constexpr juce::CommandID renameUserSonoCraft = 0x200280;
constexpr juce::CommandID saveEditorChangesToExistingSonoCraft = 0x200290;
constexpr juce::CommandID theUserAddedANewUserProfileImage = 0x200310;
constexpr juce::CommandID enterBoardMode = 0x200340;
// Directly follows enterBoardMode, one apart instead of the usual 0x10. Having two ids lets the
// sender say which of the two it wants, which a single id without an argument could not.
constexpr juce::CommandID leaveBoardMode = 0x200341;
constexpr juce::CommandID renameBoard = 0x200350;
constexpr juce::CommandID userPressedStoreToPedal = 0x200400;
// Kept apart from the id above because the number is all that tells the target which of the two
// was sent; invokeApplicationCommand names no originating component.
constexpr juce::CommandID userPressedStoreToPedalInDetailView = 0x200410;
// The id does not say which dialog is meant, so the target has to know that itself.
constexpr juce::CommandID dialogShouldGoInvisible = 0x201010;
constexpr juce::CommandID showUserSonocraftStoreDialog = 0x201020;
constexpr juce::CommandID showUserSonocraftRenameDialog = 0x201030;
constexpr juce::CommandID showUserSonocraftDeleteDialog = 0x201040;
constexpr juce::CommandID showUserSonocraftCopyDialog = 0x201050;
constexpr juce::CommandID showTemplateSaveDialog = 0x201060;
// The step from the id before is 0x20; 0x201070 is not used in this list.
constexpr juce::CommandID showCalibrateExpressionPedalDialog = 0x201080;
// Not the same command as renameBoard (0x200350). Both are plain integers of type CommandID, so
// the compiler does not notice if one is passed for the other.
constexpr juce::CommandID boardRenameDialog = 0x201090;
// From here come three show and hide pairs, each hide id 0x10 above its show id: 0x201100 and
// 0x201110, and so on up to 0x201150.
constexpr juce::CommandID showSelectSonocraftSlotPopup = 0x201100;
constexpr juce::CommandID hideSelectSonocraftSlotPopup = 0x201110;
constexpr juce::CommandID showPlayEditModePopup = 0x201120;
constexpr juce::CommandID hidePlayEditModePopup = 0x201130;
constexpr juce::CommandID showSyncErrorPopup = 0x201140;
constexpr juce::CommandID hideSyncErrorPopup = 0x201150;
// Unlike the three popups before it, this one has no hide id of its own.
constexpr juce::CommandID showProductNeedsUpdatePopup = 0x201160;
constexpr juce::CommandID showDownloadSonocraftsDialog = 0x201170;
// In kAllCommands showProcessResultDialog (0x201200) comes before this id and the next, although
// its number is higher. The array is therefore not sorted by value, and a binary search over it
// would be wrong.
constexpr juce::CommandID unnamedDialogCommand = 0x201180;
constexpr juce::CommandID applicationHasBeenUpdated = 0x201190;
constexpr juce::CommandID showProcessResultDialog = 0x201200;
constexpr juce::CommandID showNoticeDialog = 0x201210;
constexpr juce::CommandID showUnsavedChangesDialog = 0x201220;
constexpr juce::CommandID showLeftEditsDialog = 0x201230;
constexpr juce::CommandID showReplaceStoredPresetDialog = 0x201240;
// Five ids from 0x202010 to 0x202050, listed in the same order in kAllCommands. Their names differ
// by little more than a word in the middle, so compare the whole name when using one.
constexpr juce::CommandID showZaziredAriveSCSaveSchemeSelectorDialog = 0x202010;
constexpr juce::CommandID showZaziredAriveXmlSonocraftSaveDialog = 0x202020;
constexpr juce::CommandID showZaziredAriveFixXmlSonocraftSaveDialog = 0x202030;
constexpr juce::CommandID showZaziredAriveNewXmlSonocraftSaveDialog = 0x202040;
constexpr juce::CommandID showZaziredAriveXmlSonocraftSaveResultDialog = 0x202050;
constexpr juce::CommandID userButtonPressed = 0x300000;
constexpr juce::CommandID libraryButtonPressed = 0x300010;
constexpr juce::CommandID favoritesButtonPressed = 0x300020;
// Lies between 0x300020 and 0x300030, so ids in this range are not all multiples of 0x10 and
// should not be computed by counting steps.
constexpr juce::CommandID boardsButtonPressed = 0x300025;
constexpr juce::CommandID templatesButtonPressed = 0x300030;
constexpr juce::CommandID refreshSearchResult = 0x300040;
constexpr juce::CommandID deselectListButtonsForAllRows = 0x300050;
// The step from the id before is 0x20, as 0x300060 is not used here.
constexpr juce::CommandID deletionOfUserSonocraftRowShouldAnimate = 0x300070;
// This range holds just two ids, 0x400060 and 0x400080.
constexpr juce::CommandID freezeEditor = 0x400060;
constexpr juce::CommandID updateSpecialTabs = 0x400080;
constexpr juce::CommandID settingsButtonPressed = 0x500000;
// A separate id from settingsButtonPressed, 0x10 above it; myProfileDone stands in the same
// relation to myProfileButtonPressed.
constexpr juce::CommandID settingsDone = 0x500010;
constexpr juce::CommandID showDownloadBetaContentDialog = 0x500020;
constexpr juce::CommandID showCleanDBContentDialog = 0x500030;
constexpr juce::CommandID loadXMLSonocraftButtonClicked = 0x500040;
constexpr juce::CommandID myProfileButtonPressed = 0x500100;
constexpr juce::CommandID myProfileDone = 0x500110;
// There is one id here, not a pair as for board mode, so a sender cannot say which state it wants.
constexpr juce::CommandID toggleDeveloperMode = 0x600000;
// A command added to this list also needs an entry in kAllCommands and a larger array size there.
// An entry beyond the stated 65 fails to compile, while a size raised without an entry compiles
// and leaves a trailing 0, which JUCE treats as no command. The quit id below is JUCE's own, from
// a block of standard ids starting at 0x1001, far below 0x100055, so it collides with none of
// these.
constexpr juce::CommandID developerToolsButtonPressed = 0x600010;
// Quits as closing the window does (Ctrl+Q).
constexpr juce::CommandID quitApplication = juce::StandardApplicationCommandIDs::quit;

// The commands the main content component offers, in the order it offers them.
inline constexpr std::array<juce::CommandID, 65> kAllCommands{noLogin,
                                                              editSonocraft,
                                                              hideTheEditor,
                                                              modifierValuesHasChanged,
                                                              modifierControlledParameterHasChanged,
                                                              refreshUiForModifierControlledParameters,
                                                              storeUserSonoCraft,
                                                              deleteUserSonoCraft,
                                                              copyUserSonoCraft,
                                                              renameUserSonoCraft,
                                                              saveEditorChangesToExistingSonoCraft,
                                                              theUserAddedANewUserProfileImage,
                                                              enterBoardMode,
                                                              leaveBoardMode,
                                                              renameBoard,
                                                              userPressedStoreToPedal,
                                                              userPressedStoreToPedalInDetailView,
                                                              dialogShouldGoInvisible,
                                                              showUserSonocraftStoreDialog,
                                                              showUserSonocraftRenameDialog,
                                                              showUserSonocraftDeleteDialog,
                                                              showUserSonocraftCopyDialog,
                                                              showTemplateSaveDialog,
                                                              showCalibrateExpressionPedalDialog,
                                                              boardRenameDialog,
                                                              showSelectSonocraftSlotPopup,
                                                              hideSelectSonocraftSlotPopup,
                                                              showPlayEditModePopup,
                                                              hidePlayEditModePopup,
                                                              showSyncErrorPopup,
                                                              hideSyncErrorPopup,
                                                              showProductNeedsUpdatePopup,
                                                              showDownloadSonocraftsDialog,
                                                              showProcessResultDialog,
                                                              unnamedDialogCommand,
                                                              applicationHasBeenUpdated,
                                                              showNoticeDialog,
                                                              showUnsavedChangesDialog,
                                                              showLeftEditsDialog,
                                                              showReplaceStoredPresetDialog,
                                                              showZaziredAriveSCSaveSchemeSelectorDialog,
                                                              showZaziredAriveXmlSonocraftSaveDialog,
                                                              showZaziredAriveFixXmlSonocraftSaveDialog,
                                                              showZaziredAriveNewXmlSonocraftSaveDialog,
                                                              showZaziredAriveXmlSonocraftSaveResultDialog,
                                                              userButtonPressed,
                                                              libraryButtonPressed,
                                                              favoritesButtonPressed,
                                                              boardsButtonPressed,
                                                              templatesButtonPressed,
                                                              refreshSearchResult,
                                                              deselectListButtonsForAllRows,
                                                              deletionOfUserSonocraftRowShouldAnimate,
                                                              freezeEditor,
                                                              updateSpecialTabs,
                                                              settingsButtonPressed,
                                                              settingsDone,
                                                              showDownloadBetaContentDialog,
                                                              showCleanDBContentDialog,
                                                              loadXMLSonocraftButtonClicked,
                                                              myProfileButtonPressed,
                                                              myProfileDone,
                                                              toggleDeveloperMode,
                                                              developerToolsButtonPressed,
                                                              quitApplication};

}  // namespace ui::commands
