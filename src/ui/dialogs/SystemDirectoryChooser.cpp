/*
 * Opens the platform's folder picker without blocking and passes the result to a callback.
 */
#include "ui/dialogs/SystemDirectoryChooser.h"

namespace ui {

void SystemDirectoryChooser::chooseDirectory(const juce::String& title, const juce::File& start,
                                             std::function<void(const juce::File&)> done) {
    // Held in a member because launchAsync returns at once and the chooser must outlive this call.
    chooser = std::make_unique<juce::FileChooser>(title, start, juce::String());
    chooser->launchAsync(juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                         [callback = std::move(done)](const juce::FileChooser& fc) {
                             // A dismissed picker yields an empty File, which the callback has to
                             // test for.
                             if (callback)
                                 callback(fc.getResult());
                         });
}

}  // namespace ui
