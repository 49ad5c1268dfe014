#pragma once

#include "model/AppModel.h"
#include "ui/librarian/browse/BrowseEventSinkIf.h"

#include <memory>
#include <optional>

namespace app {

class ApplicationCore;

// The browse state's reports as the application's own: the send to the pedal
// is posted on the core's bus (the SonoCraft sender handles it), favourites
// go to the core's controller and a description to the model, a refusal of
// either told to the user, a chosen preset row becomes the model's
// selection (and the edited SonoCraft) before the next level is built, a
// chosen board goes to the pedal.
//
// A preset or board chosen while the edited preset has edits not saved waits:
// the user is asked once the browse step is done, and the edited preset (and
// the pedal's sound) is replaced only when the user saves or drops the edits;
// otherwise the edit stays. Until the answer the window goes on showing the
// edited preset; going on shows the chosen one. A board that cannot bring
// another preset (one an older pedalboard chooses itself) asks nothing.
// Message thread only.
class BrowseEvents : public librarian::BrowseEventSinkIf {
public:
    BrowseEvents(ApplicationCore& core, model::AppModel& model) : core(core), model(model) {}

    void postSendSonocraftToPedal() override;
    void selectedSonocraftChanged(const juce::String& sonocraftId) override;
    void selectedBoardChanged(const juce::String& boardId) override;
    bool addFavorite(const juce::String& sonocraftId) override;
    bool removeFavorite(const juce::String& sonocraftId) override;
    bool setSelectedDescription(const juce::String& text) override;

    bool choiceAwaitsAnswer() const override { return waiting.has_value(); }

private:
    // What was chosen while the user is asked about the edits.
    struct WaitingChoice {
        juce::String editedId;
        juce::String chosenId;
        juce::String chosenBoardId;
        bool send = false;
    };

    // True when a choice made now waits for the answer (the question is
    // asked once the browse step is done).
    bool choiceMustWait();
    void askAboutTheEdits();
    void answered(bool goOn);
    // The dropped edits the slot and the pedal still hold go: both go back
    // to the edited preset as stored, before anything the choice brings.
    void putStoredPresetBack(const juce::String& editedId);

    ApplicationCore& core;
    model::AppModel& model;
    std::optional<WaitingChoice> waiting;
    // Calls posted for later end with this object.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace app
