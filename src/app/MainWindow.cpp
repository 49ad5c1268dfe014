#include "app/MainWindow.h"

#include "app/WindowGeometry.h"
#include "app/WindowManagerState.h"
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
    setResizeLimits(WindowGeometry::kMinimumWidth, WindowGeometry::kMinimumHeight, 10000, 10000);
    const auto geometry = restoreGeometry();
    setContentNonOwned(content.get(), true);
    normalPlace = getBounds();
    restoredPlace = RestoredPlace{normalPlace, geometry.workArea, normalPlace, {}};
    // Placed once it is no longer maximised, where it was before.
    awaitingMaximise = geometry.maximised;
    // Shortcuts reach the commands whichever child has the focus.
    addKeyListener(ui::getApplicationCommandManager().getKeyMappings());
    addToDesktop();
    // Named as task lists read it before the window manager first sees it.
    if (auto* peer = getPeer())
        windowmanager::nameWindow(*peer, getName());
    setVisible(true);
    // Asked of the window manager, which maximises only a window it shows.
    if (geometry.maximised)
        setFullScreen(true);
}

WindowGeometry MainWindow::restoreGeometry() {
    juce::Array<juce::Rectangle<int>> areas;
    juce::Rectangle<int> mainArea;
    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays) {
        areas.add(display.userArea);
        if (display.isMain && mainArea.isEmpty())
            mainArea = display.userArea;
    }
    const auto geometry =
        WindowGeometry::restore(model.getScreenGeometry(), model.getAppClosedWhileMaximized(), areas, mainArea);
    content->setSize(geometry.content.getWidth(), geometry.content.getHeight());
    if (geometry.centred)
        centreWithSize(geometry.content.getWidth(), geometry.content.getHeight());
    else
        setTopLeftPosition(geometry.content.getPosition());
    return geometry;
}

bool MainWindow::isMaximised() const {
    if (auto* peer = getPeer())
        if (const auto maximised = windowmanager::isMaximised(*peer))
            return *maximised;
    return isFullScreen();
}

void MainWindow::rememberNormalPlace() {
    if (isShowing() && !isMinimised() && !isMaximised())
        normalPlace = getScreenBounds();
}

void MainWindow::moved() {
    juce::DocumentWindow::moved();
    placeRestoredContent();
    rememberNormalPlace();
}

void MainWindow::resized() {
    juce::DocumentWindow::resized();
    placeRestoredContent();
    rememberNormalPlace();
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
    if (!restoredPlace.has_value() || peer == nullptr)
        return;
    // Where the display server has the window now, not where it was last
    // reported: the user may have moved or sized it since.
    const auto now = windowmanager::placeOnTheServer(*peer).value_or(getScreenBounds());
    const auto frame = peer->getFrameSizeIfPresent();
    const bool framed = frame && ((*frame).getTopAndBottom() != 0 || (*frame).getLeftAndRight() != 0);
    // A maximised window is the window manager's to place; one restored
    // maximised is placed only once the maximise has been seen, and once it
    // has left the maximised size (its state may say so a moment before).
    // Seen in the state or, once the window manager has framed the window, in
    // the size it gave it: on a busy machine the state may be read only after
    // the user has undone the maximise, while the window has the size still.
    const bool maximised = isMaximised();
    const bool resized = now.withZeroOrigin() != restoredPlace->asked.withZeroOrigin();
    if (maximised || (awaitingMaximise && framed && resized)) {
        awaitingMaximise = false;
        if (resized)
            restoredPlace->maximisedSize = now.withZeroOrigin();
    }
    if (maximised || awaitingMaximise || now.withZeroOrigin() == restoredPlace->maximisedSize || !framed)
        return;
    // Asked again now that the frame is known, the content lands where it
    // was, frame and all inside the user area; a frame still settling gets a
    // few more tries. A window the user has moved or sized meanwhile stays
    // as they left it.
    const auto target = WindowGeometry::fitInside(restoredPlace->content, restoredPlace->workArea, *frame);
    if (now == target || WindowGeometry::changedByTheUser(restoredPlace->asked, now, *frame)) {
        restoredPlace.reset();
        return;
    }
    // Until the server's report of the window manager's move is read, the
    // window still believes it is where it was asked, and asking again is
    // no request at all; the report brings it back here.
    if (getScreenBounds() == target)
        return;
    if (++placementRetries > kPlacementRetries) {
        restoredPlace.reset();
        return;
    }
    restoredPlace->asked = target;
    setBounds(target);
}

MainWindow::~MainWindow() {
    clearContentComponent();
    // The content goes before the command manager it is the target of.
    content.reset();
    ui::deleteApplicationCommandManager();
}

void MainWindow::recordGeometry() {
    const bool maximised = isMaximised();
    model.setAppClosedWhileMaximized(maximised);
    const auto place = maximised ? normalPlace : content->getScreenBounds();
    model.saveScreenGeometry(place.getX(), place.getY(), place.getWidth(), place.getHeight());
}

void MainWindow::closeButtonPressed() {
    if (onClose)
        onClose();
}

}  // namespace app
