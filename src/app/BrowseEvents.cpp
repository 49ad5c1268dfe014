#include "app/BrowseEvents.h"

#include "app/ApplicationCore.h"
#include "events/ApplicationMessages.h"

namespace app {

void BrowseEvents::postSendSonocraftToPedal() {
    core.postMessage(new SendSonoCraftToPedalMessage());
}

void BrowseEvents::selectedSonocraftChanged(const juce::String& sonocraftId) {
    model.getStorage().setCurrentSonocraft(sonocraftId);
    core.getLibraryEventHandlers().onSelectedSonocraftChanged(sonocraftId);
}

void BrowseEvents::selectedBoardChanged(const juce::String& boardId) {
    model.selectBoard(boardId);
}

void BrowseEvents::addFavorite(const juce::String& sonocraftId) {
    core.getController().addFavorite(sonocraftId);
}

void BrowseEvents::removeFavorite(const juce::String& sonocraftId) {
    core.getController().removeFavorite(sonocraftId);
}

}  // namespace app
