/*
 * Builds the developer pages into tabs and carries console lines from other threads to the message
 * thread. A line goes into a locked queue, a short timer then empties the queue into the console,
 * and lines that arrive while the console is out of view wait until the watcher sees it appear.
 */
#include "developer/ZaziredAriveTestView.h"

#include "developer/DeveloperStyle.h"

namespace developer {

ZaziredAriveTestView::ZaziredAriveTestView(const Context& context)
    : validatorView(context.validator, context.startBetaDownload),
      converterView(context.converter),
      outputView(context.events),
      xmlView(context.dataFolder),
      settingsView(context.settings),
      exportView(context.database),
      databaseView(context.database) {
    tabs.setIndent(0);
    tabs.setOutline(0);
    tabs.setTabBarDepth(36);
    addAndMakeVisible(tabs);

    headingLabel.setFont(style::labelFont());
    headingLabel.setJustificationType(juce::Justification::centredBottom);
    headingLabel.setColour(juce::Label::textColourId, style::kText);
    headingLabel.setText("Developer Tools", juce::dontSendNotification);
    addAndMakeVisible(headingLabel);

    const std::pair<const char*, juce::Component*> pages[] = {
        {"Sonocarft Validation", &validatorView}, {"Sonocraft Converters", &converterView},
        {"Command interpreter", &outputView},     {"XML integrity test", &xmlView},
        {"Developer Settings", &settingsView},    {"Create DB for Release", &exportView},
        {"Database Tools", &databaseView},
    };
    // The last argument keeps the tabs from owning the pages: they are members of this view and
    // must not be deleted twice.
    for (const auto& [caption, page] : pages)
        tabs.addTab(caption, style::kViewBackground, page, false);
}

ZaziredAriveTestView::~ZaziredAriveTestView() {
    // The tabs are declared before the pages and so outlive them during destruction; clearing them
    // here removes their pointers while the pages still exist.
    tabs.clearTabs();
    // After the tabs: taking them away may have woken the feed.
    stopTimer();
}

void ZaziredAriveTestView::stopWorkers() {
    validatorView.stopWorker();
    converterView.stopWorker();
}

void ZaziredAriveTestView::appendOutputLine(const juce::String& line) {
    bool firstWaiting = false;
    {
        const juce::ScopedLock sl(pendingOutputLock);
        // Has to be read before the line is added, or it would never be true.
        firstWaiting = pendingOutputLines.isEmpty();
        pendingOutputLines.add(line);
        // Drops the oldest lines: with 1000 waiting, one more makes 1001 and the first is removed.
        if (pendingOutputLines.size() > kMaxPendingLines)
            pendingOutputLines.removeRange(0, pendingOutputLines.size() - kMaxPendingLines);
    }
    // Lines that find others waiting go with them: the feed already started,
    // or the console is out of view and the lines wait until it shows.
    if (!firstWaiting)
        return;
    // Timer calls belong on the message thread, while this method may run on another. The 10 ms
    // delay lets further lines gather for the same tick.
    juce::MessageManager::callAsync([safeThis = juce::Component::SafePointer(this)] {
        if (safeThis != nullptr)
            safeThis->startTimer(10);
    });
}

// Stops the timer even when the console is hidden; the lines then stay queued until
// startFeedWhenLinesWait() starts it again.
void ZaziredAriveTestView::drainPendingOutput() {
    if (isConsoleShowing()) {
        const juce::ScopedLock sl(pendingOutputLock);
        while (!pendingOutputLines.isEmpty()) {
            outputView.appendLine(pendingOutputLines[0]);
            pendingOutputLines.remove(0);
        }
    }
    // A line queued just after the lock is released finds an empty queue and posts its own start.
    // That runs after this stop, so the line is not stranded.
    stopTimer();
}

void ZaziredAriveTestView::startFeedWhenLinesWait() {
    if (getPendingLineCount() > 0 && isConsoleShowing())
        startTimer(10);
}

int ZaziredAriveTestView::getPendingLineCount() const {
    const juce::ScopedLock sl(pendingOutputLock);
    return pendingOutputLines.size();
}

void ZaziredAriveTestView::paint(juce::Graphics& g) {
    g.fillAll(style::kTabBackground);
    const auto tabArea = tabs.getBounds();
    const float height = static_cast<float>(getHeight() - tabArea.getBottom() - 5);
    if (height <= 0.0f)
        return;
    g.setColour(style::kViewBackground);
    juce::Path panel;
    panel.addRoundedRectangle(static_cast<float>(tabArea.getX()), static_cast<float>(tabArea.getBottom()),
                              static_cast<float>(tabArea.getWidth() - tabArea.getX()), height, 5.0f, 5.0f, false, false,
                              true, true);
    g.fillPath(panel);
}

void ZaziredAriveTestView::resized() {
    // Leaves 54 above for the heading and 5 below: at a height of 600 the tabs run from 54 to 595.
    tabs.setBounds(0, 54, getWidth() - 5, static_cast<int>(getHeight() - 54.0 - 5.0));
    headingLabel.setBounds(tabs.getX(), 0, tabs.getWidth(), tabs.getY() - 5);
}

}  // namespace developer
