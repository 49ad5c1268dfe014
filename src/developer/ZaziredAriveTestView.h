#pragma once

#include "settings/AppSettings.h"
#include "conversion/SonocraftValidator.h"
#include "developer/ConverterServicesIf.h"
#include "developer/DeveloperServicesIf.h"
#include "developer/ZaziredAriveCommandInterpretersOutputView.h"
#include "developer/ZaziredAriveDatabaseToolsView.h"
#include "developer/ZaziredAriveDeveloperSettingsTestView.h"
#include "developer/ZaziredAriveExportCleanDBView.h"
#include "developer/ZaziredAriveSonocraftConverterTestView.h"
#include "developer/ZaziredAriveSonocraftValidatorTestView.h"
#include "developer/ZaziredAriveSonocraftXmlChecksumTestView.h"
#include "device/services/EventSinkIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace developer {

// The developer tools: a heading over seven tabs. Hidden in normal use; the
// main content holds it in a hidden layer.
class ZaziredAriveTestView : public juce::Component, private juce::Timer {
public:
    struct Context {
        DeveloperServicesIf& database;
        ConverterServicesIf& converter;
        conversion::SonocraftValidator& validator;
        std::function<void()> startBetaDownload;
        settings::AppSettings& settings;
        device::EventSinkIf& events;
        juce::File dataFolder;
    };

    static constexpr int kTabCount = 7;

    explicit ZaziredAriveTestView(const Context& context);
    ~ZaziredAriveTestView() override;

    // Ends the work under way of the pages whose workers read the library,
    // so that it can be closed while the page is still shown.
    void stopWorkers();

    // Queues a line for the command-interpreter console; any thread. Only the
    // first of the lines waiting wakes the message thread. While the console
    // is out of view only the latest kMaxPendingLines wait.
    void appendOutputLine(const juce::String& line);
    static constexpr int kMaxPendingLines = 1000;
    // Hands the queued lines to the console when it is showing; the timer's one tick.
    void drainPendingOutput();
    int getPendingLineCount() const;

    juce::TabbedComponent& getTabs() { return tabs; }
    ZaziredAriveCommandInterpretersOutputView& getOutputView() { return outputView; }
    ZaziredAriveSonocraftValidatorTestView& getValidatorView() { return validatorView; }
    ZaziredAriveSonocraftXmlChecksumTestView& getXmlView() { return xmlView; }

    // Whether the console is on screen; a window test may answer for it.
    std::function<bool()> isConsoleShowing = [this] { return outputView.isShowing(); };

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void timerCallback() override { drainPendingOutput(); }

    // Hands the waiting lines over when the console comes into view: its tab
    // chosen, or the page around it shown.
    class ConsoleWatcher : public juce::ComponentMovementWatcher {
    public:
        ConsoleWatcher(juce::Component& console, ZaziredAriveTestView& owner)
            : juce::ComponentMovementWatcher(&console), view(owner) {}
        void componentMovedOrResized(bool, bool) override {}
        void componentPeerChanged() override { view.startFeedWhenLinesWait(); }
        void componentVisibilityChanged() override { view.startFeedWhenLinesWait(); }

    private:
        ZaziredAriveTestView& view;
    };
    void startFeedWhenLinesWait();

    juce::TabbedComponent tabs{juce::TabbedButtonBar::TabsAtTop};
    ZaziredAriveSonocraftValidatorTestView validatorView;
    ZaziredAriveSonocraftConverterTestView converterView;
    ZaziredAriveCommandInterpretersOutputView outputView;
    ZaziredAriveSonocraftXmlChecksumTestView xmlView;
    ZaziredAriveDeveloperSettingsTestView settingsView;
    ZaziredAriveExportCleanDBView exportView;
    ZaziredAriveDatabaseToolsView databaseView;
    juce::CriticalSection pendingOutputLock;
    juce::StringArray pendingOutputLines;  // guarded by pendingOutputLock
    juce::Label headingLabel;
    ConsoleWatcher consoleWatcher{outputView, *this};
};

}  // namespace developer
