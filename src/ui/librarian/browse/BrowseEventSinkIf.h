#pragma once

#include <juce_core/juce_core.h>

namespace librarian {

// Where the browse state reports to the application: the application's
// event bus implements it with its messages (SendSonoCraftToPedalMessage,
// SelectedSonocraftChangedMessage, SelectedBoardChangedMessage, and the
// controller's favourite actions).
class BrowseEventSinkIf {
public:
    virtual ~BrowseEventSinkIf() = default;

    // Posted: the application sends the storage's selected preset to the
    // connected pedal once the current message is handled.
    virtual void postSendSonocraftToPedal() = 0;
    // Handled at once, before the next level is built.
    virtual void selectedSonocraftChanged(const juce::String& sonocraftId) = 0;
    virtual void selectedBoardChanged(const juce::String& boardId) = 0;
    // The preset just chosen waits for the user's answer about the edits
    // not saved of the edited one: until then the window goes on showing the
    // edited preset, and the application shows the choice once it goes on.
    virtual bool choiceAwaitsAnswer() const = 0;
    // The controller's favourite actions (they post the favourite-list
    // change); false when the library refused the change, which the
    // application has then told the user.
    virtual bool addFavorite(const juce::String& sonocraftId) = 0;
    virtual bool removeFavorite(const juce::String& sonocraftId) = 0;
    // The selected preset's description written; false when the library
    // refused it, which the application has then told the user.
    virtual bool setSelectedDescription(const juce::String& text) = 0;
};

}  // namespace librarian
