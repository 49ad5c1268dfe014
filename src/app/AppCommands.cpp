/*
 * Supplies the texts that describe the application's commands to JUCE: a short name, a description
 * and a category for each command id. A constant table holds them, and one lookup function copies
 * the matching row into the info object its caller passes in. Nothing here performs a command or
 * decides whether it is available. The table does not change at run time, so a lookup depends on
 * the id alone and not on earlier calls. A command without a row is reported as unknown through
 * the return value.
 */
#include "app/AppCommands.h"

namespace app::commands {

namespace {

// One row of the table, filled by position. The three texts have the same type, so swapping two of
// them still compiles and only shows as wrong wording; keep the order id, short name, description,
// category. The pointers refer to string literals, which live as long as the program, so a row
// owns nothing and needs no clean-up.
struct CommandText {
    juce::CommandID id;
    const char* shortName;
    const char* description;
    const char* category;
};

// The order of rows carries no meaning for the result, since lookup goes by id. Short names may
// therefore repeat: the two store-to-pedal commands share all three texts and are still told
// apart. Ids must not repeat, because the first match ends the search and a later row would never
// be reached. Commands belong together by the category text, not by their place: "General" covers
// the first rows and the last one, so a new row must spell its category exactly as the others do.
// Keep the texts plain ASCII, which juce::String expects when built from a const char pointer.
const CommandText kTexts[] = {
    {noLogin, "No Login", "User use app anonymously", "General"},
    {editSonocraft, "Edit sonocraft", "Show the editor", "General"},
    {hideTheEditor, "Hide the editor", "Hide the editor", "General"},
    {modifierValuesHasChanged, "Modifier values has changed", "Modifier values has changed", "Modifier category"},
    {modifierControlledParameterHasChanged, "Modifier controlled parameter has changed",
     "Modifier controlled parameter has changed", "Modifier category"},
    {refreshUiForModifierControlledParameters, "Refresh ui for modifier controlled parameters",
     "Refresh ui for modifier controlled parameters", "Modifier category"},
    {storeUserSonoCraft, "Store user SonoCraft", "The user would like to store a SonoCraft to the file system",
     "Template/User SonoCrafts category"},
    {deleteUserSonoCraft, "Delete user SonoCraft", "The user would like to delete a SonoCraft from the file system",
     "Template/User SonoCrafts category"},
    {copyUserSonoCraft, "Copy user SonoCraft", "The user would like to copy a SonoCraft from the file system",
     "Template/User SonoCrafts category"},
    {renameUserSonoCraft, "Rename user SonoCraft", "The user would like to rename a SonoCraft from the file system",
     "Template/User SonoCrafts category"},
    {saveEditorChangesToExistingSonoCraft, "Save Editor changes to existing SonoCraft",
     "The user would like to save Editor changes to an existing SonoCraft from the file system",
     "Template/User SonoCrafts category"},
    {theUserAddedANewUserProfileImage, "The user added a new user profile image",
     "The user added a new user profile image", "Template/User SonoCrafts category"},
    {enterBoardMode, "Enter board mode", "The user has pressed the boards button", "Boards category"},
    {leaveBoardMode, "Leave board mode", "The user has pressed any other button than the boards button.",
     "Boards category"},
    {renameBoard, "Rename board", "The user would like to rename a board", "Boards category"},
    {userPressedStoreToPedal, "User pressed Store to Pedal", "User has pressed Store To Pedal",
     "Template/User SonoCrafts category"},
    {userPressedStoreToPedalInDetailView, "User pressed Store to Pedal", "User has pressed Store To Pedal",
     "Template/User SonoCrafts category"},
    {dialogShouldGoInvisible, "Dialog should go invisible", "The currently visible dialog should go invisible",
     "Dialog category"},
    {showUserSonocraftStoreDialog, "Show User-Sonocraft-Store-Dialog",
     "The user pressed save sonocraft in the editor while editing a User Sonocraft.", "Dialog category"},
    {showUserSonocraftRenameDialog, "Show User-Sonocraft-Rename-Dialog",
     "The user is attempting to rename a sonocraft from the list of userSonocrafts.", "Dialog category"},
    {showUserSonocraftDeleteDialog, "Show User-Sonocraft-Delete-Dialog",
     "The user pressed delete on the settingsbuttons of a user-sonocraft-row-component", "Dialog category"},
    {showUserSonocraftCopyDialog, "Show User-Sonocraft-Copy-Dialog",
     "The user pressed copy on the settingsbuttons of a user-sonocraft-row-component", "Dialog category"},
    {showTemplateSaveDialog, "Show template save dialog",
     "The user has pressed the 'save sonocraft' button in the Editor with a template open.", "Dialog category"},
    {showCalibrateExpressionPedalDialog, "Show calibrate expression pedal dialog",
     "The user has pressed the 'calibrarte expression pedal' button in the Editor tab 'Product settings'",
     "Dialog category"},
    {boardRenameDialog, "Board rename dialog", "Board rename dialog", "Dialog category"},
    {showSelectSonocraftSlotPopup, "Show select sonocraft slot popup", "Show select sonocraft slot popup",
     "Dialog category"},
    {hideSelectSonocraftSlotPopup, "Hide select sonocraft slot popup", "Hide select sonocraft slot popup",
     "Dialog category"},
    {showPlayEditModePopup, "Show play/edit mode popup", "Show play/edit mode popup", "Dialog category"},
    {hidePlayEditModePopup, "Hide play/edit mode popup", "Hide play/edit mode popup", "Dialog category"},
    {showSyncErrorPopup, "Show sync error popup", "Show sync error popup", "Dialog category"},
    {hideSyncErrorPopup, "Hide sync error popup", "Hide sync error popup", "Dialog category"},
    {showProductNeedsUpdatePopup, "Show product needs update popup", "Show product needs update popup",
     "Dialog category"},
    {showDownloadSonocraftsDialog, "Show Download Sonocrafts Dialog", "Show Download Sonocrafts Dialog",
     "Dialog category"},
    {applicationHasBeenUpdated, "Application has been updated", "First startup after application update",
     "Dialog category"},
    {showProcessResultDialog, "Show Process Result Dialog", "Show Process Result Dialog", "Dialog category"},
    {showNoticeDialog, "Show notice", "Tells the user what could not be done and why", "Dialog category"},
    {showUnsavedChangesDialog, "Show unsaved changes dialog",
     "Asks whether the edited SonoCraft is saved before it is left", "Dialog category"},
    {showLeftEditsDialog, "Show left edits dialog", "Offers to save the edits of a SonoCraft the pedal has left",
     "Dialog category"},
    {showReplaceStoredPresetDialog, "Show replace stored SonoCraft dialog",
     "Asks before a store replaces the SonoCraft stored in a slot", "Dialog category"},
    {showZaziredAriveSCSaveSchemeSelectorDialog, "Show zaziredAriveSCSaveSchemeSelectorDialog",
     "Show zaziredAriveSCSaveSchemeSelectorDialog", "Dialog category"},
    {showZaziredAriveXmlSonocraftSaveDialog, "Show zaziredAriveXmlSonocraftSaveDialog",
     "Show zaziredAriveXmlSonocraftSaveDialog", "Dialog category"},
    {showZaziredAriveFixXmlSonocraftSaveDialog, "Show zaziredAriveFixXmlSonocraftSaveDialog",
     "Show zaziredAriveFixXmlSonocraftSaveDialog", "Dialog category"},
    {showZaziredAriveNewXmlSonocraftSaveDialog, "Show zaziredAriveNewXmlSonocraftSaveDialog",
     "Show zaziredAriveNewXmlSonocraftSaveDialog", "Dialog category"},
    {showZaziredAriveXmlSonocraftSaveResultDialog, "Show zaziredAriveXmlSonocraftSaveResultDialog",
     "Show zaziredAriveXmlSonocraftSaveResultDialog", "Dialog category"},
    {userButtonPressed, "User button pressed", "User button pressed", "Librarian category"},
    {libraryButtonPressed, "Library button pressed", "Library button pressed", "Librarian category"},
    {favoritesButtonPressed, "Favorites button pressed", "Favorites button pressed", "Librarian category"},
    {boardsButtonPressed, "Boards button pressed", "Boards button pressed", "Librarian category"},
    {templatesButtonPressed, "Templates button pressed", "Templates button pressed", "Librarian category"},
    {refreshSearchResult, "refresh search result", "refresh search result", "Librarian category"},
    {deselectListButtonsForAllRows, "Deselect list buttons for all rows",
     "List buttons for each row in user-tab should deselect animated", "Librarian category"},
    {deletionOfUserSonocraftRowShouldAnimate, "Deletion of user sonocraft row should animate",
     "A user sonocraft will be deleted. First animate the deletion of the row-component in the list.",
     "Librarian category"},
    {freezeEditor, "Freeze Editor", "Freeze Editor", "Editor category"},
    {updateSpecialTabs, "Update Special tabs", "Update Special tabs", "Editor category"},
    {settingsButtonPressed, "Settings", "Settings button pressed", "Settings category"},
    {settingsDone, "Settings done", "Return from settings page", "Settings category"},
    {showDownloadBetaContentDialog, "ShowDownloadBetaContentDialog", "ShowDownloadBetaContentDialog",
     "Settings category"},
    {showCleanDBContentDialog, "ShowCleanDBContentDialog", "ShowCleanDBContentDialog", "Settings category"},
    {loadXMLSonocraftButtonClicked, "LoadXMLSonocraftButtonClicked", "LoadXMLSonocraftButtonClicked",
     "Developer tools category"},
    {myProfileButtonPressed, "My Profile", "My profile button pressed", "Settings category"},
    {myProfileDone, "My Profile done", "My profile done button pressed", "Settings category"},
    {toggleDeveloperMode, "Developer mode", "Turns the developer mode on or off", "Developer tools category"},
    {developerToolsButtonPressed, "Developer tools", "Shows or hides the developer tools", "Developer tools category"},
    {quitApplication, "Quit", "Quits, asking first about edits not saved", "General"},
};

}  // namespace

// Fills info for the given id and tells whether the id was known. The parameters match those of
// getCommandInfo in juce::ApplicationCommandTarget. The id inside info is neither read nor set, so
// the caller has to pass an info object made for the same command. For quitApplication the loop
// passes over every other row, reaches the last one and gives "Quit" in the category "General";
// noLogin matches on the first step.
bool fillCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) {
    for (const auto& text : kTexts) {
        if (text.id == id) {
            // The last argument replaces all flags with 0, which in JUCE means enabled, not ticked
            // and visible in the key editor. A caller that wants a command disabled or ticked must
            // therefore set that after this call, as an earlier setting is lost. Default key
            // presses are not touched. The texts are copied into the strings of info.
            info.setInfo(text.shortName, text.description, text.category, 0);
            return true;
        }
    }
    // No row matched, and info is exactly as the caller passed it. A new command needs its row in
    // the table before this function can describe it.
    return false;
}

}  // namespace app::commands
