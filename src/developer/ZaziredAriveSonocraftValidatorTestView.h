#pragma once

#include "conversion/SonocraftValidator.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace developer {

// "Sonocarft Validation" tab: validates the whole content database on a
// worker, then starts the download of every beta-content variant (validated
// as it is stored), marking the elapsed time once a second until the
// database's report arrives and is shown below the marks.
class ZaziredAriveSonocraftValidatorTestView : public juce::Component, private juce::Timer {
public:
    static constexpr const char* kStartText =
        "Started to validate all content. This can take several minutes as we validate both local content in the "
        "database and all known variants of the content from the webservice specified by the beta keys.\n";

    // startBetaDownload starts the all-beta-content download (any thread).
    ZaziredAriveSonocraftValidatorTestView(conversion::SonocraftValidator& validator,
                                           std::function<void()> startBetaDownload);
    ~ZaziredAriveSonocraftValidatorTestView() override;

    // Ends a validation under way; waits for the worker.
    void stopWorker();

    void startValidation();
    void copyToClipboard();
    // One elapsed-time mark, as the timer gives it every second.
    void markSecond();

    bool isValidating() const { return worker.isThreadRunning(); }
    // Stops the marks and shows the validator's report; posted by the worker.
    void showReport();
    juce::String getText() const { return outputEditor.getText(); }

    void resized() override;

private:
    class ValidateEntireDatabaseThread : public juce::Thread {
    public:
        ValidateEntireDatabaseThread(ZaziredAriveSonocraftValidatorTestView& view,
                                     conversion::SonocraftValidator& validator,
                                     std::function<void()> startBetaDownload);
        void run() override;

    private:
        ZaziredAriveSonocraftValidatorTestView& view;
        conversion::SonocraftValidator& validator;
        std::function<void()> startBetaDownload;
    };

    void timerCallback() override { markSecond(); }
    void append(const juce::String& piece);

    int elapsedMinutes = 0;
    int elapsedSeconds = 0;
    ui::ImageAndTextButtonWithBorder validateButton{"validateButton"};
    ui::ImageAndTextButtonWithBorder copyButton{"copyButton"};
    juce::TextEditor outputEditor;
    conversion::SonocraftValidator& validator;
    ValidateEntireDatabaseThread worker;
};

}  // namespace developer
