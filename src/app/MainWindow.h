#pragma once

#include "app/MainContentComponent.h"
#include "app/PendingWindowEvents.h"
#include "model/AppModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

namespace app {

// The application's one window, titled "SonoCraft", holding the main content.
// It opens where it was closed (or centred the first time) and keeps its
// place and maximised state in the settings when it goes. Closing it asks the
// application to quit.
class MainWindow : public juce::DocumentWindow {
public:
    static constexpr const char* kTitle = "SonoCraft";

    MainWindow(model::AppModel& model, MainContentComponent::Services services, std::function<void()> onCloseRequested);
    ~MainWindow() override;

    MainContentComponent& getMainContent() { return *content; }
    // Puts the window's place, size and maximised state into the settings
    // (also done when it goes).
    void recordGeometry();

    void closeButtonPressed() override;
    // The window manager's frame may become known with any of these.
    void moved() override;
    void activeWindowStatusChanged() override;
    void broughtToFront() override;

private:
    // Answers whether the window is to be maximised once it shows.
    bool restoreGeometry();
    void placeRestoredContent();

    model::AppModel& model;
    std::function<void()> onClose;
    std::unique_ptr<MainContentComponent> content;
    // Where the restored content belongs until the window manager's frame is
    // known: it places the frame, not the content, at the asked point.
    std::optional<juce::Point<int>> restoredPosition;
    static constexpr int kPlacementRetries = 3;
    int placementRetries = 0;
    // A close asked for while the window was busy is not left unread.
    PendingWindowEvents pendingEvents{*this};
};

}  // namespace app
