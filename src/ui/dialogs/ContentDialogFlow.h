#pragma once

#include "ui/dialogs/AppIsOfflineDialog.h"
#include "ui/dialogs/CleanDBContentDialog.h"
#include "ui/dialogs/DialogQueue.h"
#include "ui/dialogs/DownloadBetaContentDialog.h"
#include "ui/dialogs/ProcessResultDialog.h"
#include "ui/dialogs/UpdateDBContentDialog.h"

namespace ui {

// Turns the content workers' progress, done and offline messages into calls
// on the three progress dialogs, the result dialog and the offline notice.
// The main content component calls it on the message thread.
class ContentDialogFlow {
public:
    enum class Process { publicDownload, cleanAndDownload, betaDownload };

    static constexpr const char* kPublicDownloadId = "downloadAndUpdateAllOnlineContent";
    static constexpr const char* kCleanAndDownloadId = "cleanDBAndDownloadPublicContent";
    static constexpr const char* kBetaDownloadId = "activatedBetaContentDownload";

    struct Dialogs {
        UpdateDBContentDialog& update;
        CleanDBContentDialog& clean;
        DownloadBetaContentDialog& beta;
        ProcessResultDialog& result;
        AppIsOfflineDialog& offline;
    };

    ContentDialogFlow(DialogQueue& queue, Dialogs dialogs);

    // A progress report reaches its dialog only while that dialog is shown.
    void progress(const juce::String& processId, float fraction, const juce::String& text);
    // Success hides the dialog (or drops its queued show) and shows the result;
    // failure keeps a shown dialog up with its failure title.
    void finished(Process process, bool success, const juce::String& resultText);
    // The offline notice replaces the download dialogs without queueing.
    void wentOffline();

private:
    ProgressBarDialog& dialogOf(Process process) const;
    static juce::CommandID showCommandOf(Process process);

    DialogQueue& queue;
    Dialogs dialogs;
};

}  // namespace ui
