#pragma once

#include "model/AppModel.h"
#include "ui/librarian/browse/BrowseEventSinkIf.h"

namespace app {

class ApplicationCore;

// The browse state's reports as the application's own: the send to the pedal
// is posted on the core's bus (the SonoCraft sender handles it), favourites
// go to the core's controller, a chosen row becomes the model's selection
// (and the edited SonoCraft) before the next level is built. Message thread only.
class BrowseEvents : public librarian::BrowseEventSinkIf {
public:
    BrowseEvents(ApplicationCore& core, model::AppModel& model) : core(core), model(model) {}

    void postSendSonocraftToPedal() override;
    void selectedSonocraftChanged(const juce::String& sonocraftId) override;
    void selectedBoardChanged(const juce::String& boardId) override;
    void addFavorite(const juce::String& sonocraftId) override;
    void removeFavorite(const juce::String& sonocraftId) override;

private:
    ApplicationCore& core;
    model::AppModel& model;
};

}  // namespace app
