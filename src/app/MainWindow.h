#pragma once

#include "app/MainContentComponent.h"
#include "app/WindowGeometry.h"
#include "model/AppModel.h"
#include "ui/lookandfeel/KeyboardNavigation.h"
#include "ui/lookandfeel/QueuedWindowEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

namespace app {

// The application's one window, titled "SonoCraft", holding the main content.
// It opens where it was closed (or centred the first time), always inside the
// display's user area, maximised when it was closed so, and keeps its place
// and maximised state, as the window manager has them, in the settings when
// the application quits. Closing it asks the application to quit.
class MainWindow : public juce::DocumentWindow {
public:
    static constexpr const char* kTitle = "SonoCraft";

    MainWindow(model::AppModel& model, MainContentComponent::Services services, std::function<void()> onCloseRequested);
    ~MainWindow() override;

    MainContentComponent& getMainContent() { return *content; }
    // Puts the window's place, size and maximised state into the settings;
    // the application calls it once as it quits, before it takes the window
    // down. A maximised window keeps the place it had before, to go back to
    // when it is no longer maximised.
    void recordGeometry();
    // Maximised by the window manager (its buttons, keys or our request), or,
    // with none that tells, by the toolkit.
    bool isMaximised() const;

    void closeButtonPressed() override;
    // The window manager's frame may become known with any of these.
    void moved() override;
    void resized() override;
    void activeWindowStatusChanged() override;
    void broughtToFront() override;

private:
    // Sizes the content and places the window as the settings ask.
    WindowGeometry restoreGeometry();
    void placeRestoredContent();
    void rememberNormalPlace();

    model::AppModel& model;
    std::function<void()> onClose;
    std::unique_ptr<MainContentComponent> content;
    // Where the restored content belongs until the window manager's frame is
    // known: it places the frame, not the content, at the asked point, and
    // the frame must fit the user area too.
    struct RestoredPlace {
        juce::Rectangle<int> content;
        juce::Rectangle<int> workArea;
        // Where the content was last asked to be; a place the user gives it
        // instead is theirs to keep.
        juce::Rectangle<int> asked;
        // The window's size while the window manager had it maximised.
        juce::Rectangle<int> maximisedSize;
    };
    std::optional<RestoredPlace> restoredPlace;
    bool awaitingMaximise = false;
    // The content's place while not maximised, kept while maximised.
    juce::Rectangle<int> normalPlace;
    static constexpr int kPlacementRetries = 3;
    int placementRetries = 0;
    // A close asked for while the window was busy is not left unread.
    ui::QueuedWindowEvents queuedEvents;
    // Tab's ring and Space on the parts of the panes.
    ui::keyboard::WindowKeyboard keyboard{*this};
};

}  // namespace app
