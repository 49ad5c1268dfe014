#pragma once

#include "app/MainContentComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace app {

// The application's one window, titled "SonoCraft", holding the main content.
// Closing it asks the application to quit.
class MainWindow : public juce::DocumentWindow {
public:
    static constexpr const char* kTitle = "SonoCraft";

    explicit MainWindow(std::function<void()> onCloseRequested);
    ~MainWindow() override;

    MainContentComponent& getMainContent() { return content; }

    void closeButtonPressed() override;

private:
    std::function<void()> onClose;
    MainContentComponent content;
};

}  // namespace app
