/*
 * Runs the board side of the main window: board mode on the pedal, moves and swaps passed to the
 * controller, and the store tip shown while boards are still being read. Choosing the boards tab
 * sets boardModeActive and, if the connected pedal has board mode, sends the enter command and
 * waits for its acknowledgement. Choosing another tab leaves through leaveBoardModeIfActive, which
 * acts on that flag. The store tip depends on the flag too, so it is worked out again whenever the
 * flag changes here.
 */
#include "app/MainContentComponent.h"

#include "app/AppCommands.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace app {

void MainContentComponent::onAssignedSonocraftChanged(int boardNumber, int slotNumber, const juce::String&) {
    // Board numbers count from 1 here but the model's index counts from 0, so board 3 matches
    // index 2; slots are compared unchanged.
    if (services.model != nullptr && boardNumber == services.model->getCurrentBoardIndex() + 1 &&
        slotNumber == services.model->getCurrentSlotIndex())
        showDetailView();
}

void MainContentComponent::moveBoard(const juce::String& boardId, int sourceRow, int targetRow) {
    if (services.controller != nullptr)
        services.controller->moveBoard(boardId, sourceRow, targetRow);
}

void MainContentComponent::swapBoards(const juce::String& boardId, int sourceRow, int targetRow) {
    if (services.controller != nullptr)
        services.controller->swapBoards(boardId, sourceRow, targetRow);
}

void MainContentComponent::leaveBoardModeIfActive() {
    if (!boardModeActive)
        return;
    ui::invokeApplicationCommand(commands::leaveBoardMode);
    // Must be cleared before the tip is worked out, or the store could still be shown as waiting.
    boardModeActive = false;
    showWhetherStoreWaitsForBoards();
}

bool MainContentComponent::connectedPedalHasBoardMode() {
    // Pedals that speak the command protocol have no board mode to enter.
    return isConnected() && !(services.usesCommandProtocol && services.usesCommandProtocol());
}

// Disconnecting clears boardModeActive while librarianTab keeps its value, which is how a
// replugged pedal is told from one already in board mode. Selecting the tab again repeats the
// enter command.
void MainContentComponent::askForBoardsAgainAfterReplug() {
    // Only once the pedal has given its first answers: its boards come after them.
    if (librarianTab == kBoardsTab && !boardModeActive && contentEnabled && connectedPedalHasBoardMode())
        selectBoardsTab();
}

void MainContentComponent::showWhetherStoreWaitsForBoards() {
    if (detailPage == nullptr)
        return;
    const auto* model = services.model;
    // The pedal named the board it plays, which its boards, being read now, have not brought yet.
    const bool waits = boardModeActive && model != nullptr && connectedPedalHasBoardMode() &&
                       !model->isFirmwareUpdateRequired() && model->getCurrentBoardId().isNotEmpty() &&
                       model->getCurrentBoardIndex() < 0;
    detailPage->getSonocraftView().setStoreWait(
        waits ? juce::String(kStoreWaitsForBoardsTip)
                    .replace("<pedal>", model->getProductName(model->getConnectedProductId()))
              : juce::String());
}

juce::String MainContentComponent::getProductNeedingFirmwareUpdate() {
    auto* model = services.model;
    return model != nullptr && model->isFirmwareUpdateRequired() ? model->getProductName(model->getConnectedProductId())
                                                                 : juce::String();
}

bool MainContentComponent::connectedProductHasBoards() {
    return libraryModel != nullptr && libraryModel->isConnected() && libraryModel->currentProductHasBoards();
}

juce::StringArray MainContentComponent::getBoardProductNames() {
    return libraryModel != nullptr ? libraryModel->getBoardProductNamesNotInLibrary() : juce::StringArray();
}

void MainContentComponent::selectBoardsTab() {
    librarianTab = kBoardsTab;
    navigationBar.selectButton(kBoardsTab);
    // Set even with no pedal connected, so choosing another tab later still goes through the leave
    // command.
    boardModeActive = true;
    if (connectedPedalHasBoardMode()) {
        ui::invokeApplicationCommand(commands::enterBoardMode);
        waitingForBoardModeAnswer = true;
    }
    showPaneTab(kBoardsTab);
    showWhetherStoreWaitsForBoards();
}

void MainContentComponent::awaitBoardModeAnswer() {
    waitingForBoardModeAnswer = true;
    if (libraryPane != nullptr)
        libraryPane->disableListClicksForBoardMode();
}

void MainContentComponent::onEnterBoardModeAck() {
    waitingForBoardModeAnswer = false;
    if (libraryPane != nullptr)
        libraryPane->boardModeAcknowledged();
}

}  // namespace app
