#include "app/MainWindow.h"

#include "app/WindowGeometry.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace app {

MainWindow::MainWindow(model::AppModel& appModel, MainContentComponent::Services services,
                       std::function<void()> onCloseRequested)
    // Kept off the desktop until its style, content and place are set: each
    // change of style on the desktop replaces the native window, and on X11
    // shows the replacement at once, content or not.
    : juce::DocumentWindow(kTitle, juce::Colours::black, juce::DocumentWindow::allButtons, false),
      model(appModel),
      onClose(std::move(onCloseRequested)) {
    setUsingNativeTitleBar(true);
    content = std::make_unique<MainContentComponent>(std::move(services));
    setResizable(true, true);
    setResizeLimits(790, 600, 10000, 10000);
    const bool maximise = restoreGeometry();
    setContentNonOwned(content.get(), true);
    // Shortcuts reach the commands whichever child has the focus.
    addKeyListener(ui::getApplicationCommandManager().getKeyMappings());
    addToDesktop();
    setVisible(true);
    // Asked of the window manager, which maximises only a window it shows.
    if (maximise)
        setFullScreen(true);
}

bool MainWindow::restoreGeometry() {
    juce::Array<juce::Rectangle<int>> areas;
    juce::Rectangle<int> mainArea;
    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays) {
        areas.add(display.userArea);
        if (display.isMain && mainArea.isEmpty())
            mainArea = display.userArea;
    }
    const auto geometry =
        WindowGeometry::restore(model.getScreenGeometry(), model.getAppClosedWhileMaximized(), areas, mainArea);
    if (!geometry.applied)
        return false;
    content->setSize(geometry.contentSize.getWidth(), geometry.contentSize.getHeight());
    if (geometry.centred) {
        centreWithSize(geometry.contentSize.getWidth(), geometry.contentSize.getHeight());
        return false;
    }
    setTopLeftPosition(geometry.position);
    if (!geometry.fullScreen)
        restoredPosition = geometry.position;
    return geometry.fullScreen;
}

void MainWindow::moved() {
    juce::DocumentWindow::moved();
    placeRestoredContent();
}

void MainWindow::activeWindowStatusChanged() {
    juce::DocumentWindow::activeWindowStatusChanged();
    placeRestoredContent();
}

void MainWindow::broughtToFront() {
    juce::DocumentWindow::broughtToFront();
    placeRestoredContent();
}

void MainWindow::placeRestoredContent() {
    auto* peer = getPeer();
    if (!restoredPosition.has_value() || peer == nullptr || isFullScreen())
        return;
    const auto frame = peer->getFrameSizeIfPresent();
    if (!frame || ((*frame).getTopAndBottom() == 0 && (*frame).getLeftAndRight() == 0))
        return;
    // Asked again now that the frame is known, the content lands where it
    // was; a frame still settling gets a few more tries, then the user's moves win.
    const auto target = *restoredPosition;
    if (getScreenPosition() == target || ++placementRetries > kPlacementRetries) {
        restoredPosition.reset();
        return;
    }
    setTopLeftPosition(target);
}

MainWindow::~MainWindow() {
    recordGeometry();
    clearContentComponent();
    // The content goes before the command manager it is the target of.
    content.reset();
    ui::deleteApplicationCommandManager();
}

void MainWindow::recordGeometry() {
    model.setAppClosedWhileMaximized(isFullScreen());
    const auto topLeft = content->getScreenPosition();
    model.saveScreenGeometry(topLeft.x, topLeft.y, content->getWidth(), content->getHeight());
}

void MainWindow::closeButtonPressed() {
    if (onClose)
        onClose();
}

}  // namespace app
