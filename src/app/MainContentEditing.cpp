#include "app/MainContentComponent.h"

#include "app/AppCommands.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <algorithm>
#include <utility>

namespace app {

void MainContentComponent::showEditor() {
    if (dialogOverlay.isVisible())
        return;
    if (isConnected()) {
        detailView.setVisible(false);
        emptyView.setVisible(false);
        createEditorContent();
        editor.setVisible(true);
        services.paneLayout.editorVisible = true;
        if (services.model != nullptr)
            services.model->logEditorBecameVisible(true);
    }
    resized();
}

void MainContentComponent::hideEditor() {
    editor.setVisible(false);
    if (isConnected()) {
        services.paneLayout.editorVisible = false;
        if (services.model != nullptr)
            services.model->logEditorBecameVisible(false);
    }
    resized();
}

// The page is built from the layout of the SonoCraft being edited now, so the
// layout is made anew first whichever way the editor is asked for.
void MainContentComponent::createEditorContent() {
    // Sized first: the page's views are placed from the layout as it is made.
    if (const auto layout = computeLayout(PaneLayout::RightPage::editor))
        services.editorLayout.setSize(layout->page.getWidth(), layout->page.getHeight());
    services.editorLayout.rebuild();
    editor.recreateContent();
    resized();
}

bool MainContentComponent::isEdited(const juce::String& sonocraftId) const {
    return sonocraftId.isNotEmpty() && sonocraftId == services.editorModel.getHost().getEditedSonocraftId();
}

void MainContentComponent::onSonocraftRenamed(const juce::String& sonocraftId, const juce::String& newName) {
    if (isEdited(sonocraftId))
        editor.setPresetNameText(newName);
    if (detailPage != nullptr && services.selectedSonocraftId && sonocraftId == services.selectedSonocraftId())
        detailPage->refreshNames();
    refreshList(true);
}

void MainContentComponent::showWhetherPagesTakeClicks() {
    const bool takesClicks = contentEnabled && storeWaitText.isEmpty();
    pages.setEnabled(takesClicks);
    busyShade.setText(storeWaitText.isNotEmpty() ? storeWaitText : busyText);
    busyShade.setVisible(!takesClicks);
}

bool MainContentComponent::refusedWhileStoreWaits() {
    if (storeWaitText.isEmpty())
        return false;
    showNotice(kStoreWaitsTitle, kStoreWaitsText);
    return true;
}

bool MainContentComponent::overwriteEditedSonocraft() {
    if (refusedWhileStoreWaits() || services.controller == nullptr)
        return false;
    // A success is announced by the controller: onUserSonocraftSaved shows it.
    const auto outcome = services.controller->saveEditorChangesToCurrentSonocraft();
    if (!outcome.saved)
        reportSaveRefused(outcome.reason);
    return outcome.saved;
}

void MainContentComponent::reportSaveRefused(const juce::String& reason) {
    editor.showSavingFailed();
    showNotice(ui::editor::EditorContent::kFailedCaption, reason);
}

void MainContentComponent::tellWhereSaved(const juce::String& sonocraftId) {
    const auto saved = services.model != nullptr ? services.model->getStorage().getSonocraftById(sonocraftId) : nullptr;
    if (saved == nullptr)
        return;
    pendingNotices.push_back({ui::editor::EditorContent::kSavedCaption,
                              "\"" + saved->name + "\" is kept with your own SonoCrafts: the User tab lists it under " +
                                  services.model->getProductName(saved->modelId) + ".",
                              {},
                              true});
    ui::invokeApplicationCommand(commands::showNoticeDialog);
}

void MainContentComponent::showNotice(const juce::String& title, const juce::String& text) {
    // One click that asks for two refused steps (a save and its store) is told once.
    const auto same = [&](const Notice& notice) { return notice.title == title && notice.text == text; };
    const bool shown = dialogQueue.isShown(okMessageDialog) && okMessageDialog.getTitleText() == title &&
                       okMessageDialog.getMessageText() == text;
    if (shown || std::any_of(pendingNotices.begin(), pendingNotices.end(), same))
        return;
    pendingNotices.push_back({title, text, {}});
    ui::invokeApplicationCommand(commands::showNoticeDialog);
}

void MainContentComponent::replaceNotice(const juce::String& oldTitle, const juce::String& oldText,
                                         const juce::String& title, const juce::String& text) {
    if (dialogQueue.isShown(okMessageDialog) && okMessageDialog.getTitleText() == oldTitle &&
        okMessageDialog.getMessageText() == oldText) {
        dialogQueue.showAtOnce(okMessageDialog, [&] { okMessageDialog.prepare(title, text); });
        return;
    }
    for (auto& waiting : pendingNotices)
        if (waiting.title == oldTitle && waiting.text == oldText) {
            waiting = {title, text, {}};
            return;
        }
    showNotice(title, text);
}

void MainContentComponent::showAddressNotOpened(const juce::String& address) {
    pendingNotices.push_back({kAddressNotOpenedTitle, kAddressNotOpenedText, address});
    ui::invokeApplicationCommand(commands::showNoticeDialog);
}

void MainContentComponent::confirmReplacingSlotPreset(const juce::String& question,
                                                      std::function<void(bool replace)> answer) {
    // One question at a time: a second store while it is open keeps the slot.
    if (replaceAnswer) {
        answer(false);
        return;
    }
    replaceQuestion = question;
    replaceAnswer = std::move(answer);
    ui::invokeApplicationCommand(commands::showReplaceStoredPresetDialog);
}

void MainContentComponent::onStoreFinished(bool stored) {
    if (detailPage != nullptr)
        detailPage->getSonocraftView().storeFinished(stored);
    if (auto goOn = std::exchange(afterStore, nullptr))
        goOn();
}

void MainContentComponent::goOnOnceStored(std::function<void()> goOn) {
    // The window takes no other step while a store waits for the pedal, or
    // for the user's word before it replaces a stored preset.
    if (storeWaitText.isNotEmpty() || replaceAnswer)
        afterStore = std::move(goOn);
    else
        goOn();
}

void MainContentComponent::confirmLeavingUnsavedEdits(std::function<void(bool goOn)> answer) {
    if (!services.editorModel.hasUnsavedEdits()) {
        answer(true);
        return;
    }
    // One question at a time: a second leave while it is open stays.
    if (leaveAnswer || afterNamedSave || afterStore) {
        answer(false);
        return;
    }
    leaveAnswer = std::move(answer);
    ui::invokeApplicationCommand(commands::showUnsavedChangesDialog);
}

void MainContentComponent::returnToEditedSonocraft() {
    // An editor still shown stays as it is, on the tab it showed.
    if (!isEditorShown())
        showEditor();
    if (libraryPane != nullptr)
        libraryPane->markSelectedPreset();
}

void MainContentComponent::showChosenPreset() {
    if (libraryPane == nullptr)
        return;
    // Sent already, when it goes to the pedal, by the answer's own step.
    libraryPane->showSelectedPresetDetail(false);
    hideEditor();
    libraryPane->markSelectedPreset();
}

void MainContentComponent::answerUnsavedEdits(ui::UnsavedChangesDialog::Choice choice) {
    auto answer = std::move(leaveAnswer);
    leaveAnswer = nullptr;
    if (!answer)
        return;
    using Choice = ui::UnsavedChangesDialog::Choice;
    if (choice != Choice::save) {
        answer(choice == Choice::discard);
    } else if (services.editorModel.getHost().isEditedSonocraftUser()) {
        // As the save dialog's Overwrite: the stored preset, then the pedal's copy.
        if (!overwriteEditedSonocraft()) {
            answer(false);
            return;
        }
        if (isConnected())
            ui::invokeApplicationCommand(commands::userPressedStoreToPedal);
        goOnOnceStored([this, answer = std::move(answer), id = services.editorModel.getHost().getEditedSonocraftId()] {
            answer(true);
            tellWhereSaved(id);
        });
    } else {
        // A library preset is kept under a name of the user's own; without
        // one the edit is still there to be asked about.
        afterNamedSave = [this, answer = std::move(answer)](const juce::String& savedId) mutable {
            if (savedId.isEmpty()) {
                confirmLeavingUnsavedEdits(std::move(answer));
                return;
            }
            goOnOnceStored([this, answer = std::move(answer), savedId] {
                answer(true);
                tellWhereSaved(savedId);
            });
        };
        ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
    }
}

void MainContentComponent::offerToSaveLeftEdits(const juce::String& sonocraftName, bool needsNewName,
                                                KeptEditsSave save, std::function<void()> answered) {
    leftEdits = {sonocraftName, needsNewName, std::move(save), std::move(answered)};
    ui::invokeApplicationCommand(commands::showLeftEditsDialog);
}

void MainContentComponent::answerLeftEdits(ui::UnsavedChangesDialog::Choice choice) {
    auto edits = std::move(leftEdits);
    leftEdits = {};
    if (choice != ui::UnsavedChangesDialog::Choice::save || !edits.save) {
        if (edits.answered)
            edits.answered();
        return;
    }
    // Only Discard drops them: a save given up or refused asks again.
    const auto afterSave = [this, edits](const juce::String& savedId) {
        if (savedId.isEmpty()) {
            offerToSaveLeftEdits(edits.name, edits.needsNewName, edits.save, edits.answered);
            return;
        }
        refreshList(true);
        if (edits.answered)
            edits.answered();
        tellWhereSaved(savedId);
    };
    if (edits.needsNewName) {
        namedSave = edits.save;
        afterNamedSave = afterSave;
        ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
        return;
    }
    const auto outcome = edits.save({});
    if (!outcome.saved)
        showNotice(ui::editor::EditorContent::kFailedCaption, outcome.reason);
    afterSave(outcome.saved ? outcome.id : juce::String());
}

void MainContentComponent::finishNamedSave(const juce::String& savedId) {
    auto answer = std::move(afterNamedSave);
    afterNamedSave = nullptr;
    if (!answer)
        return;
    // After the dialog's remaining commands (the store in the pedal), not inside them.
    juce::MessageManager::callAsync([answer = std::move(answer), savedId] { answer(savedId); });
}

void MainContentComponent::onUserSonocraftSaved(const juce::String& sonocraftId) {
    // An editor kept over an unplug shows its save too.
    if (!(isConnected() || isEditorShown()) || !isEdited(sonocraftId))
        return;
    editor.setPresetNameText(services.editorModel.getHost().getEditedSonocraftName());
    editor.showSavingSucceeded();
    // The unplug's notice told that the edit stays unsaved in the editor:
    // the save is the news now, and the title under the notice shows it.
    pedalNotice.withdraw();
}

}  // namespace app
