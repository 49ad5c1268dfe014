/*
 * Collects a choice of products, asks for a folder and exports a freshly built database into it on
 * a worker thread. On the message thread the folder is checked, the user is asked if a library
 * would be replaced, and startExport() creates the worker. The worker leaves its step or outcome
 * in fields guarded by a mutex and triggers an async update; handleAsyncUpdate() then shows the
 * text and, after the outcome, destroys the worker. A non-null worker is the mark of a running
 * export and keeps a second one from starting.
 */
#include "developer/ZaziredAriveExportCleanDBView.h"

#include "appdatabase/storage/DatabaseInstaller.h"
#include "developer/DeveloperStyle.h"
#include "developer/ReleaseExportFolder.h"

namespace developer {

ZaziredAriveExportCleanDBView::ZaziredAriveExportCleanDBView(DeveloperServicesIf& developerServices)
    : services(developerServices) {
    style::setUpCaptionLabel(*this, introLabel,
                             "Select any potential beta-products you wish to add to the default-content of the app.");
    addAndMakeVisible(productBox);
    productBox.setTextWhenNothingSelected("Select additional product");
    productBox.addListener(this);
    for (const int id : services.getExportProductChoices()) {
        const juce::String name = services.getProductName(id);
        // A ComboBox reserves id 0 for "nothing selected" and does not accept empty item names, so
        // such products are left out of both the box and productChoices.
        if (name.isEmpty() || id == 0)
            continue;
        productChoices.add(id);
        productBox.addItem(name, id);
    }
    style::setUpTextButton(*this, resetButton, "Reset", [this] { resetSelection(); });
    style::setUpCaptionLabel(*this, selectionLabel, kNoSelectionText);
    style::setUpTextButton(*this, exportButton, "Export clean database", [this] { exportCleanDatabase(); });
    style::setUpCaptionLabel(*this, resultLabel, kAwaitingResultText);
    // A failure's reason may take several lines below the first.
    resultLabel.setJustificationType(juce::Justification::centredTop);
}

ZaziredAriveExportCleanDBView::~ZaziredAriveExportCleanDBView() {
    // A stop request ends the worker's transfers, so this wait is short.
    if (worker != nullptr)
        worker->stopThread(style::kWorkerStopTimeoutMs);
    // Cancelled only after the worker was stopped, because a worker still running could trigger
    // another update.
    cancelPendingUpdate();
    productBox.removeListener(this);
}

void ZaziredAriveExportCleanDBView::comboBoxChanged(juce::ComboBox* box) {
    if (box == &productBox)
        selectProduct(productBox.getSelectedId());
}

// Picks add up: choosing 7 and then 9 selects both, though the box shows only the last. An id of
// 0, which the box reports when nothing is selected, is ignored.
void ZaziredAriveExportCleanDBView::selectProduct(int productId) {
    if (productId <= 0)
        return;
    selectedProducts.addIfNotAlreadyThere(productId);
    updateSelectionText();
}

void ZaziredAriveExportCleanDBView::resetSelection() {
    // The listener is called later with id 0, which selectProduct() ignores, so this notification
    // adds nothing to the cleared selection.
    productBox.setSelectedId(0, juce::sendNotificationAsync);
    selectedProducts.clear();
    selectedProducts.minimiseStorageOverheads();
    updateSelectionText();
}

void ZaziredAriveExportCleanDBView::updateSelectionText() {
    if (selectedProducts.isEmpty()) {
        selectionLabel.setText(kNoSelectionText, juce::dontSendNotification);
        return;
    }
    juce::StringArray names;
    for (const int id : selectedProducts)
        names.add(services.getProductName(id).quoted());
    selectionLabel.setText(
        "The following has been selected for beta-content download: " + names.joinIntoString(", ") + ".",
        juce::dontSendNotification);
}

void ZaziredAriveExportCleanDBView::exportCleanDatabase() {
    // Kept in a member because launchAsync() returns at once and the chooser must live until the
    // dialog is closed.
    folderChooser = std::make_unique<juce::FileChooser>(
        "Choose a directory to save your database and img folder",
        juce::File::getSpecialLocation(juce::File::userDesktopDirectory), "*", true);
    folderChooser->launchAsync(juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                               [safeThis = juce::Component::SafePointer(this)](const juce::FileChooser& chooser) {
                                   if (safeThis != nullptr)
                                       safeThis->exportCleanDatabaseTo(chooser.getResult());
                               });
}

void ZaziredAriveExportCleanDBView::exportCleanDatabaseTo(const juce::File& folder) {
    if (worker != nullptr)
        return;
    // The last outcome would pass for this export's while it is asked about.
    showResult(kAwaitingResultText);
    if (folder == juce::File() || !folder.isDirectory()) {
        showResult(kNoFolderText);
        return;
    }
    // Here, before the worker downloads anything: a refused folder costs no
    // download, and the question comes before the long wait.
    if (const auto allowed = services.checkExportFolder(folder); allowed.failed()) {
        showResult(kExportFailedText + juce::String("\n") + allowed.getErrorMessage());
        return;
    }
    const auto present = ReleaseExportFolder::findLibraryEntries(folder);
    // With nothing to replace, no question is asked and the worker gets an empty list of
    // replaceable files.
    if (present.isEmpty()) {
        startExport(folder, {});
        return;
    }
    // The callbacks carry the same list the question was built from, so the export is allowed to
    // replace just what was found before asking. They test worker again, as another export may
    // have started while the question was open.
    confirmReplace(
        kReplaceTitle, describeReplacedLibrary(folder, present),
        [safeThis = juce::Component::SafePointer(this), folder, present] {
            if (safeThis != nullptr && safeThis->worker == nullptr)
                safeThis->startExport(folder, present);
        },
        [safeThis = juce::Component::SafePointer(this), folder] {
            if (safeThis != nullptr && safeThis->worker == nullptr)
                safeThis->showResult(kReplaceCancelledText + folder.getFullPathName() + ".");
        });
}

juce::String ZaziredAriveExportCleanDBView::describeReplacedLibrary(const juce::File& folder,
                                                                    const juce::StringArray& present) {
    // Segment files are counted rather than listed, after the other names: one other entry and
    // three segments give that entry's name and "3 segment files". A single segment appears under
    // its own name.
    juce::StringArray names, segments;
    for (const auto& name : present)
        (name.startsWith(appdatabase::DatabaseInstaller::kSegmentPrefix) ? segments : names).add(name);
    if (segments.size() == 1)
        names.add(segments[0]);
    else if (segments.size() > 1)
        names.add(juce::String(segments.size()) + " segment files");
    return folder.getFullPathName() + " already holds a library: " + names.joinIntoString(", ") +
           ".\n\nReplace it with the exported one? It is replaced only once the export has succeeded.";
}

void ZaziredAriveExportCleanDBView::startExport(const juce::File& folder, const juce::StringArray& replaceable) {
    // Products sharing a key share its download.
    std::vector<ExportThread::BetaContent> betaContent;
    juce::StringArray keys;
    // If two selected products have the same key, the second is skipped here and the steps and
    // failures name the first.
    for (const int id : selectedProducts) {
        const juce::String key = services.getProductBetaKey(id);
        if (keys.contains(key))
            continue;
        keys.add(key);
        betaContent.push_back({key, services.getProductName(id)});
    }
    // The worker owns the release content and has its own copies of keys, names and folder, so
    // changing the selection during an export does not affect it.
    worker = std::make_unique<ExportThread>(*this, services.makeReleaseContent(), std::move(betaContent), folder,
                                            replaceable);
    exportButton.setEnabled(false);
    showResult(ExportThread::describePublicStep());
    // Started last, when the button is disabled and the first step is on show.
    worker->startThread(juce::Thread::Priority::background);
}

void ZaziredAriveExportCleanDBView::handleAsyncUpdate() {
    // An update with no worker has nothing to report. Triggers that come close together are merged
    // into one call, so a short step may never appear, but the latest text does.
    if (worker == nullptr)
        return;
    // Asked before the text: an outcome arriving between the two reads would
    // otherwise end the export with the step before it on show.
    const bool finished = worker->isFinished();
    showResult(worker->getText());
    if (!finished)
        return;
    // The outcome is published at the very end of run(), so the thread is about to return. It must
    // have ended before reset(), since a juce::Thread may not be destroyed while running.
    worker->stopThread(style::kWorkerStopTimeoutMs);
    worker.reset();
    exportButton.setEnabled(true);
}

void ZaziredAriveExportCleanDBView::showResult(const juce::String& text) {
    resultLabel.setText(text, juce::dontSendNotification);
}

ZaziredAriveExportCleanDBView::ExportThread::ExportThread(ZaziredAriveExportCleanDBView& view_,
                                                          std::unique_ptr<DeveloperServicesIf::ReleaseContent> release_,
                                                          std::vector<BetaContent> betaContent_, juce::File folder_,
                                                          juce::StringArray replaceable_)
    : juce::Thread("Export clean database"),
      view(view_),
      release(std::move(release_)),
      betaContent(std::move(betaContent_)),
      folder(std::move(folder_)),
      replaceable(std::move(replaceable_)) {}

void ZaziredAriveExportCleanDBView::ExportThread::run() {
    const juce::String outcome = exportRelease();
    // The work folder goes here, not on the message thread.
    release.reset();
    // After a stop request exportRelease() may have returned an empty string, which is no outcome
    // to show.
    if (!threadShouldExit())
        show(outcome, true);
}

juce::String ZaziredAriveExportCleanDBView::ExportThread::describePublicStep() {
    return juce::String(kExportingText) + "the public content...";
}

// Returns the outcome as text: success with the folder, or a failure line followed by its reason.
// The chosen folder is handed over for writing only in the last step, and each earlier failure
// returns before it.
juce::String ZaziredAriveExportCleanDBView::ExportThread::exportRelease() {
    const auto failure = [](const char* text, const juce::String& reason) {
        return text + juce::String("\n") + reason;
    };
    show(describePublicStep(), false);
    if (const auto built = release->addPublicContent(); built.failed())
        return failure(kRebuildFailedText, built.getErrorMessage());

    // Every key is tried, also after one failed.
    juce::StringArray failures;
    for (const auto& content : betaContent) {
        // A stop request is noticed here between downloads, not within one.
        if (threadShouldExit())
            return {};
        // The parentheses make a juce::String first; without them two char pointers would be
        // added, which does not compile.
        show(kExportingText + ("the beta content of " + content.productName.quoted()) + "...", false);
        if (const auto added = release->addBetaContent(content.key); added.failed())
            failures.add(content.productName.quoted() + ": " + added.getErrorMessage());
    }
    // One failed key is enough to give up the export: if the second of three fails, the third is
    // still tried, then its one reason is returned and nothing is exported.
    if (!failures.isEmpty())
        return failure(kBetaFailedText, failures.joinIntoString("\n"));

    show(kExportingText + ("writing into " + folder.getFullPathName()) + "...", false);
    if (const auto exported = release->exportTo(folder, replaceable); exported.failed())
        return failure(kExportFailedText, exported.getErrorMessage());
    return kSucceededText + folder.getFullPathName();
}

void ZaziredAriveExportCleanDBView::ExportThread::show(const juce::String& newText, bool isOutcome) {
    {
        // Text and flag change under one lock, so no reader sees the flag of one step while the
        // text is being replaced. The lock is released before the view is notified.
        const std::lock_guard<std::mutex> guard(lock);
        text = newText;
        finished = isOutcome;
    }
    view.triggerAsyncUpdate();
}

juce::String ZaziredAriveExportCleanDBView::ExportThread::getText() const {
    const std::lock_guard<std::mutex> guard(lock);
    return text;
}

bool ZaziredAriveExportCleanDBView::ExportThread::isFinished() const {
    const std::lock_guard<std::mutex> guard(lock);
    return finished;
}

void ZaziredAriveExportCleanDBView::resized() {
    const int w = getWidth();
    // The box is centred on (w - 10) / 2 and the reset button hangs to its right. For w = 600, x
    // is 295 - 100 = 195, the box ends at 395 and the button spans 400 to 500.
    const int x = (w - 10) / 2 - w / 6;
    introLabel.setBounds(style::fullRow(w, 5));
    productBox.setBounds(x, introLabel.getBottom() + 5, w / 3, 44);
    resetButton.setBounds(productBox.getRight() + 5, productBox.getY(), productBox.getWidth() / 2,
                          productBox.getHeight());
    selectionLabel.setBounds(style::fullRow(w, productBox.getBottom() + 5));
    exportButton.setBounds(style::centredButtonRow(w, selectionLabel.getBottom() + 5));
    resultLabel.setBounds(style::fullRow(w, exportButton.getBottom() + 20).withHeight(kResultRowHeight));
}

}  // namespace developer
