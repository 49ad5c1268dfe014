#pragma once

#include <juce_core/juce_core.h>

namespace librarian {

// What the detail pane needs of the application: the model's texts, the
// description store, favourites, the application's commands and a clock for
// the store button's status texts and the opener of its links. Message thread only.
class DetailHostIf {
public:
    virtual ~DetailHostIf() = default;

    // Synchronous: done when it returns.
    virtual void invokeCommand(int commandId) = 0;
    // Marks or unmarks the preset of the shown detail as a favourite; false
    // when the library refused it (the user has been told why).
    virtual bool setFavorite(bool favorite) = 0;
    // "" when the preset has no name or does not exist.
    virtual juce::String getSonocraftName(const juce::String& sonocraftId) = 0;
    // Stores the text as the selected preset's description and returns what
    // is now stored ("" when nothing is selected).
    virtual juce::String updateSelectedSonocraftDescription(const juce::String& text) = 0;
    virtual juce::String getCurrentBoardName() = 0;
    // What the empty pane says about the pedal's current preset.
    virtual juce::String getNoticeText() = 0;
    virtual juce::uint32 getMillisecondCounter() = 0;
    // Opens a link's address in the desktop's browser; when none takes it,
    // the window says so and gives the address to copy.
    virtual void openAddress(const juce::URL& address) = 0;
};

}  // namespace librarian
