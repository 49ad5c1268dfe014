/*
 * Turns application commands into actions on the main window's pages, dialogs and services.
 * perform handles page, tab and settings commands itself, then offers the rest in turn to
 * performDialogCommand, performControllerCommand and performListCommand, each of which returns
 * false for an id it doesn't know. Dialog commands go through dialogQueue, mostly with a prepare
 * step that fills the dialog from current state. The dialogs keep what the user entered in their
 * own fields, and the controller commands read those fields afterwards, so a dialog has to be
 * filled and answered before its controller command runs.
 */
#include "app/MainContentComponent.h"

#include "app/AppCommands.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace app {

void MainContentComponent::getAllCommands(juce::Array<juce::CommandID>& commandIds) {
    for (const auto id : commands::kAllCommands)
        commandIds.add(id);
}

// The shared table fills the general details first; the two keys below are then added here because
// they come from functions rather than from the command's id.
void MainContentComponent::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) {
    commands::fillCommandInfo(id, info);
    if (id == commands::toggleDeveloperMode)
        info.addDefaultKeypress(developerModeKey().getKeyCode(), developerModeKey().getModifiers());
    if (id == commands::quitApplication)
        info.addDefaultKeypress(quitKey().getKeyCode(), quitKey().getModifiers());
}

// Returning true tells the command manager that the command was dealt with; false lets it look for
// another target.
bool MainContentComponent::perform(const InvocationInfo& info) {
    using namespace commands;
    switch (info.commandID) {
        case noLogin:
            setPagesEnabled(true);
            showLibrarian();
            break;
        case editSonocraft:
            showEditor();
            break;
        case userPressedStoreToPedalInDetailView:
            // The wait check comes first, so nothing is stored while the pedal's boards are still
            // being read.
            if (!refusedWhileStoreWaits() && services.storeShownSonocraft)
                services.storeShownSonocraft();
            break;
        case deletionOfUserSonocraftRowShouldAnimate:
            if (libraryPane != nullptr)
                libraryPane->animateRowDeletion();
            break;
        case deleteUserSonoCraft:
            // The id the row kept when its deletion was confirmed, whatever row is open now.
            if (libraryPane != nullptr && services.deleteUserSonocraft &&
                libraryPane->getSonocraftIdToDelete().isNotEmpty())
                services.deleteUserSonocraft(libraryPane->getSonocraftIdToDelete());
            break;
        case hideTheEditor:
            hideEditor();
            break;
        case modifierValuesHasChanged:
            editor.commitModifierCurves();
            break;
        case modifierControlledParameterHasChanged:
            // The layout works out its links before the editor's own links are updated.
            services.editorLayout.updateAllModifierLinks();
            editor.updateModifierLinks();
            break;
        case refreshUiForModifierControlledParameters:
            editor.refreshModifierRanges();
            break;
        // selectBoardsTab invokes this command rather than calling the service, so sending to the
        // pedal happens in one place. The service may be unset, and then nothing is sent.
        case enterBoardMode:
            if (services.sendBoardMode)
                services.sendBoardMode(true);
            break;
        case leaveBoardMode:
            if (services.sendBoardMode)
                services.sendBoardMode(false);
            break;
        case userButtonPressed:
            selectLibraryTab(kUserTab);
            break;
        case libraryButtonPressed:
            selectLibraryTab(kLibraryTab);
            break;
        case favoritesButtonPressed:
            selectLibraryTab(kFavoritesTab);
            break;
        case boardsButtonPressed:
            selectBoardsTab();
            break;
        case templatesButtonPressed:
            selectLibraryTab(kTemplatesTab);
            break;
        case freezeEditor:
            editor.setEnabled(false);
            // timerCallback stops this timer and enables the editor again, so the freeze ends by
            // itself after kFreezeIntervalMs. A second freeze before then starts the interval
            // over.
            startTimer(kFreezeTimerId, kFreezeIntervalMs);
            break;
        case settingsButtonPressed:
            // Settings cover the library column, so the column stops taking input until
            // settingsDone enables the pages again.
            librarian.setEnabled(false);
            settingsPage.updateDeviceInfo();
            settingsPage.setVisible(true);
            // Lays the window out again now that the settings page is visible.
            resized();
            break;
        case settingsDone:
            // Undoes the disabling done when the settings were opened.
            setPagesEnabled(true);
            if (services.saveSettings)
                services.saveSettings();
            // Changed filters make every tab's kept levels stale: each starts at its root again.
            if (settingsPage.takeFiltersChanged() && libraryPane != nullptr)
                libraryPane->resetNavigation();
            settingsPage.setVisible(false);
            resized();
            break;
        case myProfileButtonPressed:
            // The editor, library, empty and detail views stay disabled while the profile or login
            // page is up. myProfileDone or noLogin enables them again.
            setPagesEnabled(false);
            settingsPage.setVisible(false);
            if (services.account.isLoggedIn()) {
                // The page is filled from the account before it shows, so it opens with the
                // current details.
                profilePage.refreshFromAccount();
                profilePage.setEnabled(true);
                profilePage.show();
            } else {
                loginPage.show();
                // A request still waiting keeps the status for its answer.
                if (accountOffline && !loginPage.isWaitingForAnswer())
                    loginPage.setStatusText(offlineNotice);
            }
            break;
        case myProfileDone:
            profilePage.setVisible(false);
            setPagesEnabled(true);
            break;
        case toggleDeveloperMode:
            // setDeveloperMode changes the flag, so the calls after it already see the new value:
            // switching from off to on opens the tools at once and stores true.
            setDeveloperMode(!developerMode);
            showDeveloperTools(developerMode);
            if (services.storeDeveloperMode)
                services.storeDeveloperMode(developerMode);
            break;
        case developerToolsButtonPressed:
            showDeveloperTools(!isDeveloperToolsShown());
            break;
        case quitApplication:
            if (services.requestQuit)
                services.requestQuit();
            break;
        // Reported as not handled, unlike the other listed commands.
        case unnamedDialogCommand:
            return false;
        default:
            // The order is dialogs, controller, lists. The first helper that knows the id ends the
            // search, and the others aren't asked.
            if (performDialogCommand(info.commandID) || performControllerCommand(info.commandID) ||
                performListCommand(info.commandID))
                return true;
            // The other offered commands act on pages still to come.
            return std::find(kAllCommands.begin(), kAllCommands.end(), info.commandID) != kAllCommands.end();
    }
    return true;
}

// Maps a show command to the dialog it opens, or to null when the id shows none.
// performDialogCommand relies on the null to pass unknown ids on, so a new dialog command needs an
// entry here.
juce::Component* MainContentComponent::getDialogOf(juce::CommandID showCommand) {
    using namespace commands;
    switch (showCommand) {
        case showUserSonocraftStoreDialog:
            return &userSaveDialog;
        case showUserSonocraftRenameDialog:
            return &userRenameDialog;
        case showUserSonocraftDeleteDialog:
            return &userDeleteDialog;
        case showUserSonocraftCopyDialog:
            return &userCopyDialog;
        case showTemplateSaveDialog:
            return &templateSaveDialog;
        case showCalibrateExpressionPedalDialog:
            return &calibrateDialog;
        case boardRenameDialog:
            return &renameBoardDialog;
        // Both questions share one dialog, which is why hiding it also has to name the command it
        // was shown for.
        case showSelectSonocraftSlotPopup:
        case showPlayEditModePopup:
            return &actionDialog;
        case showSyncErrorPopup:
            return &syncErrorDialog;
        case showProductNeedsUpdatePopup:
            return &productNeedsUpdateDialog;
        case showDownloadSonocraftsDialog:
            return &downloadContentDialog;
        case applicationHasBeenUpdated:
            return &whatsNewDialog;
        case showProcessResultDialog:
            return &processResultDialog;
        case showZaziredAriveSCSaveSchemeSelectorDialog:
            return &saveSchemeDialog;
        case showZaziredAriveXmlSonocraftSaveDialog:
            return &xmlSaveDialog;
        case showZaziredAriveFixXmlSonocraftSaveDialog:
            return &fixXmlSaveDialog;
        case showZaziredAriveNewXmlSonocraftSaveDialog:
            return &newXmlSaveDialog;
        case showZaziredAriveXmlSonocraftSaveResultDialog:
            return &xmlSaveResultDialog;
        case showDownloadBetaContentDialog:
            return &downloadBetaDialog;
        case showCleanDBContentDialog:
            return &cleanDatabaseDialog;
        case showNoticeDialog:
            return &okMessageDialog;
        case showUnsavedChangesDialog:
            return &unsavedChangesDialog;
        case showLeftEditsDialog:
            return &leftEditsDialog;
        case showReplaceStoredPresetDialog:
            return &replaceStoredPresetDialog;
        default:
            return nullptr;
    }
}

// The switch takes the hide commands and the dialogs with their own way of showing; the remaining
// show commands get a prepare step below and go through the queue's ordinary show. Returns false
// only when the id belongs to no dialog.
bool MainContentComponent::performDialogCommand(juce::CommandID id) {
    using namespace commands;
    switch (id) {
        case dialogShouldGoInvisible:
            dialogQueue.dialogShouldGoInvisible();
            return true;
        case hideSelectSonocraftSlotPopup:
            dialogQueue.hidePrompt(actionDialog, showSelectSonocraftSlotPopup);
            return true;
        case hidePlayEditModePopup:
            dialogQueue.hidePrompt(actionDialog, showPlayEditModePopup);
            return true;
        case hideSyncErrorPopup:
            dialogQueue.hidePrompt(syncErrorDialog, showSyncErrorPopup);
            return true;
        case showSyncErrorPopup:
            // A sync error replaces the other dialogs instead of waiting behind them.
            dialogQueue.showReplacingAll(syncErrorDialog);
            return true;
        case showDownloadBetaContentDialog:
            dialogQueue.showAtOnce(downloadBetaDialog, [this] { downloadBetaDialog.refreshActivatedProducts(); });
            return true;
        case showCleanDBContentDialog:
            dialogQueue.showAtOnce(cleanDatabaseDialog);
            return true;
        case showZaziredAriveFixXmlSonocraftSaveDialog:
            dialogQueue.showUnlessVisible(fixXmlSaveDialog, [this] { fixXmlSaveDialog.prepare(); });
            return true;
        case showZaziredAriveSCSaveSchemeSelectorDialog:
        case showZaziredAriveXmlSonocraftSaveDialog:
        case showZaziredAriveNewXmlSonocraftSaveDialog:
        case showZaziredAriveXmlSonocraftSaveResultDialog:
            // The dereference relies on getDialogOf having an entry for each of the four ids
            // above; adding an id here without one there would dereference null.
            dialogQueue.showUnlessVisible(*getDialogOf(id));
            return true;
        default:
            break;
    }
    auto* dialog = getDialogOf(id);
    if (dialog == nullptr)
        return false;
    // Stays empty for dialogs that need no filling, such as the delete confirmation.
    std::function<void()> prepare;
    if (id == showUserSonocraftStoreDialog)
        prepare = [this] { userSaveDialog.prepare(); };
    else if (id == showSelectSonocraftSlotPopup || id == showPlayEditModePopup)
        prepare = [this] { actionDialog.updateForConnectedProduct(); };
    else if (id == showProductNeedsUpdatePopup)
        prepare = [this] { productNeedsUpdateDialog.updateMessage(); };
    else if (id == showDownloadSonocraftsDialog)
        prepare = [this] { downloadContentDialog.startDownload(); };
    else if (id == showNoticeDialog) {
        // With no notice left there is nothing to show, but the command still counts as handled.
        if (pendingNotices.empty())
            return true;
        // The notice up now has its own text: the next one waits for its close.
        if (dialogQueue.isShown(okMessageDialog)) {
            dialogQueue.showAfterTheVisibleOne(id);
            return true;
        }
        // Takes one notice from the front each time. With two pending, the first run shows the
        // first and queues the command again for the second; the next run finds the list empty and
        // queues nothing.
        prepare = [this] {
            const auto notice = pendingNotices.front();
            pendingNotices.pop_front();
            okMessageDialog.prepare(notice.title, notice.text, notice.address);
            if (notice.saved)
                okMessageDialog.setIcon(ui::getImageResource("saveicon_png"));
            if (!pendingNotices.empty())
                dialogQueue.showAfterTheVisibleOne(showNoticeDialog);
        };
    } else if (id == applicationHasBeenUpdated)
        prepare = [this] { whatsNewDialog.markShown(); };
    else if (id == showUnsavedChangesDialog)
        prepare = [this] {
            // The name is read when the dialog is prepared, not when the command is invoked, so it
            // matches what the editor holds at that moment.
            unsavedChangesDialog.prepare(services.editorModel.getHost().getEditedSonocraftName(),
                                         [this](auto choice) { answerUnsavedEdits(choice); });
        };
    else if (id == showReplaceStoredPresetDialog)
        prepare = [this] {
            replaceStoredPresetDialog.prepare(replaceQuestion, [this](bool replace) {
                // The stored answer is moved out and cleared before it is called, so it runs once
                // and can itself set a new replaceAnswer without that being wiped afterwards.
                auto answer = std::move(replaceAnswer);
                replaceAnswer = nullptr;
                if (answer)
                    answer(replace);
            });
        };
    else if (id == showLeftEditsDialog)
        prepare = [this] {
            leftEditsDialog.prepareForLeftEdits(leftEdits.name, [this](auto choice) { answerLeftEdits(choice); });
        };
    else if (libraryPane != nullptr && id == showUserSonocraftRenameDialog)
        prepare = [this] { prepareFromOpenRow(userRenameDialog); };
    else if (libraryPane != nullptr && id == showUserSonocraftCopyDialog)
        prepare = [this] { prepareFromOpenRow(userCopyDialog); };
    else if (libraryPane != nullptr && id == boardRenameDialog)
        prepare = [this] {
            const auto& list = libraryPane->getResultList();
            renameBoardDialog.prepare(list.getBoardNameForRename(), list.getBoardIdForRename());
        };
    dialogQueue.show(id, *dialog, prepare);
    return true;
}

// Fills a dialog from the row open in the result list: its name, model id and preset id. Callers
// check libraryPane first, since it is dereferenced here without a check.
template <typename Dialog>

void MainContentComponent::prepareFromOpenRow(Dialog& dialog) {
    const auto& list = libraryPane->getResultList();
    dialog.prepare(list.getSonocraftNameForDialog(), list.getModelIdForDialog(), list.getSelectedUserSonocraftId());
}

// Carries out what a dialog or the editor confirmed. The values come from the dialogs' fields, not
// from the command, and an empty key or name means that nothing is changed. Returns false for ids
// that belong to others.
bool MainContentComponent::performControllerCommand(juce::CommandID id) {
    using namespace commands;
    auto* controller = services.controller;
    switch (id) {
        case storeUserSonoCraft: {
            // Stays empty unless the save succeeds, and is then passed to finishNamedSave. That
            // call is made in each case, so a refused or skipped save is finished too, with an
            // empty id.
            juce::String savedId;
            // Edits the pedal left are only saved; the editor's go to the pedal too.
            const bool refused = !namedSave && refusedWhileStoreWaits();
            if (!refused && templateSaveDialog.name.isNotEmpty() && (namedSave || controller != nullptr)) {
                juce::String newId;
                // Edits the pedal left go under the name; otherwise the editor's.
                const auto outcome = namedSave ? namedSave(templateSaveDialog.name)
                                               : controller->saveUserSonocraft(templateSaveDialog.name, newId);
                // A refusal is reported in one of two ways: a notice for edits the pedal left,
                // reportSaveRefused for the editor's own.
                if (outcome.saved)
                    savedId = outcome.id;
                else if (namedSave)
                    showNotice(ui::editor::EditorContent::kFailedCaption, outcome.reason);
                else
                    reportSaveRefused(outcome.reason);
            }
            finishNamedSave(savedId);
            return true;
        }
        case copyUserSonoCraft: {
            // Stays empty when nothing was copied; otherwise the controller fills it with the
            // copy's id, which is used further down.
            juce::String newId;
            if (controller != nullptr && userCopyDialog.sonocraftKey.isNotEmpty())
                tellWhenRefused(kNotCopiedTitle, [&] {
                    return controller->copySonocraft(userCopyDialog.sonocraftKey, userCopyDialog.newName, newId);
                });
            // The list is read again first, so that the copy's row can be found when the keyboard
            // place is set.
            refreshList(true);
            // The keyboard goes on from the copy, where its row is, ringed.
            if (libraryPane != nullptr) {
                libraryPane->getResultList().placeKeyboardOnPreset(newId);
                libraryPane->getResultList().ringKeyboardPlace();
            }
            return true;
        }
        case renameUserSonoCraft:
            if (controller != nullptr && userRenameDialog.sonocraftKey.isNotEmpty())
                tellWhenRefused(kNotRenamedTitle, [&] {
                    return controller->renameSonocraft(userRenameDialog.sonocraftKey, userRenameDialog.newName);
                });
            // The place follows the renamed row as the list is read again.
            if (libraryPane != nullptr)
                libraryPane->getResultList().ringKeyboardPlace();
            return true;
        case saveEditorChangesToExistingSonoCraft:
            overwriteEditedSonocraft();
            return true;
        case theUserAddedANewUserProfileImage:
            // The model checks the file (type, size, pixels) before it keeps a copy.
            if (services.model != nullptr && detailPage != nullptr)
                services.model->setUserProfileImage(
                    detailPage->getSonocraftView().getProfileImageDropTarget().getDroppedFilePath());
            // Refreshed whether or not the model kept the picture, so the detail shows what is
            // really stored.
            if (libraryPane != nullptr)
                libraryPane->refreshDetail(true);
            return true;
        case renameBoard:
            if (controller != nullptr && renameBoardDialog.boardKey.isNotEmpty())
                controller->renameBoard(renameBoardDialog.boardKey, renameBoardDialog.newBoardName);
            // The detail page shows the current board's name, so it is refreshed just when the
            // renamed board is that one; the list is read again either way.
            if (detailPage != nullptr && services.model != nullptr &&
                services.model->getCurrentBoardId() == renameBoardDialog.boardKey)
                detailPage->refreshNames();
            refreshList(true);
            return true;
        case userPressedStoreToPedal:
            // Edits the pedal left belong to none of its slots now.
            if (namedSave)
                namedSave = nullptr;
            else if (!refusedWhileStoreWaits() && controller != nullptr)
                controller->storeSonocraftToDeviceFromEditor();
            return true;
        default:
            return false;
    }
}

// The last helper asked. Its ids touch the list and the editor's special windows and need no
// controller.
bool MainContentComponent::performListCommand(juce::CommandID id) {
    using namespace commands;
    switch (id) {
        case updateSpecialTabs:
            editor.refreshSpecialWindows();
            return true;
        case refreshSearchResult:
            refreshList(false);
            return true;
        case deselectListButtonsForAllRows:
            if (libraryPane != nullptr)
                libraryPane->closeAllRowSettings();
            return true;
        default:
            return false;
    }
}

// Passes a command on to the application, except the two board mode commands. selectBoardsTab and
// leaveBoardModeIfActive send those themselves, and letting them through here would send them
// twice.
void MainContentComponent::invokeCommand(int commandId) {
    // The content asks for board mode itself when a tab is chosen.
    if (commandId == commands::enterBoardMode || commandId == commands::leaveBoardMode)
        return;
    ui::invokeApplicationCommand(commandId);
}

}  // namespace app
