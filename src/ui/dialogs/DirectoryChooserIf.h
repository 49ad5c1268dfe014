#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace ui {

// Asks the user for a directory without blocking the message thread. The
// callback gets the chosen directory, or a default File when cancelled.
class DirectoryChooserIf {
public:
    virtual ~DirectoryChooserIf() = default;
    virtual void chooseDirectory(const juce::String& title, const juce::File& start,
                                 std::function<void(const juce::File&)> done) = 0;
};

}  // namespace ui
