#pragma once

#include "ui/dialogs/DirectoryChooserIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace ui {

// The operating system's own directory chooser, opened asynchronously.
class SystemDirectoryChooser : public DirectoryChooserIf {
public:
    void chooseDirectory(const juce::String& title, const juce::File& start,
                         std::function<void(const juce::File&)> done) override;

private:
    std::unique_ptr<juce::FileChooser> chooser;
};

}  // namespace ui
