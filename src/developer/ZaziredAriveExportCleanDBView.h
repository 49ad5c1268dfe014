#pragma once

#include "developer/ConfirmAction.h"
#include "developer/DeveloperServicesIf.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <mutex>
#include <vector>

namespace developer {

// "Create DB for Release" tab: builds a content database of its own from the
// public service (plus chosen beta products) and writes it, prepared for
// release and cut into segment files, into a folder the developer picks. The
// application's own library is never touched, and a library the chosen folder
// holds is replaced only when the user agrees. The export runs on a worker;
// the result row shows its step, then its outcome.
class ZaziredAriveExportCleanDBView : public juce::Component,
                                      private juce::ComboBox::Listener,
                                      private juce::AsyncUpdater {
public:
    static constexpr const char* kNoSelectionText =
        "No beta-products have been selected. Will only export default content";
    static constexpr const char* kNoFolderText = "Export Failed. User failed to choose a directory.";
    // The step under way, followed by what it works on.
    static constexpr const char* kExportingText = "Exporting the clean database: ";
    // Each failure text is followed by its reason on a line of its own.
    static constexpr const char* kRebuildFailedText = "Export Failed. Failed to create standard content.";
    static constexpr const char* kBetaFailedText = "Export Failed. Failed to download content from beta product.";
    static constexpr const char* kExportFailedText = "Export failed.";
    static constexpr const char* kSucceededText = "Export succeeded. Exported to directory: ";
    // Shown until an export has an outcome, and from the start of the next one.
    static constexpr const char* kAwaitingResultText =
        "Result of exported content will be posted here. Be paitient. This takes a while.";
    // Asked before a library the chosen folder holds is replaced.
    static constexpr const char* kReplaceTitle = "Replace the library in the chosen folder";
    // Shown when the user keeps the library, followed by the folder.
    static constexpr const char* kReplaceCancelledText = "Export cancelled. Nothing was written to ";

    explicit ZaziredAriveExportCleanDBView(DeveloperServicesIf& services);
    ~ZaziredAriveExportCleanDBView() override;

    // Adds the product to the beta selection (once).
    void selectProduct(int productId);
    void resetSelection();
    void updateSelectionText();

    // Asks for the folder, then exports.
    void exportCleanDatabase();
    // Starts the export into the folder; a null file is a cancelled choice.
    // The last export's outcome goes at once. A refused folder is told at
    // once; a library the folder holds is replaced only when the user agrees.
    void exportCleanDatabaseTo(const juce::File& folder);
    bool isExporting() const { return worker != nullptr; }

    const juce::Array<int>& getProductChoices() const { return productChoices; }
    const juce::Array<int>& getSelectedProducts() const { return selectedProducts; }
    juce::String getSelectionText() const { return selectionLabel.getText(); }
    juce::String getResultText() const { return resultLabel.getText(); }
    juce::ComboBox& getProductBox() { return productBox; }

    void resized() override;

    ConfirmAction confirmReplace = makeDialogConfirmation("Replace");

private:
    // Six lines of the label's font: a failure, and its reason over several.
    static constexpr int kResultRowHeight = 120;

    // Builds and exports the release content, telling the view each step and the outcome.
    class ExportThread : public juce::Thread {
    public:
        struct BetaContent {
            juce::String key;
            juce::String productName;  // of the first product chosen with the key
        };

        ExportThread(ZaziredAriveExportCleanDBView& view, std::unique_ptr<DeveloperServicesIf::ReleaseContent> release,
                     std::vector<BetaContent> betaContent, juce::File folder, juce::StringArray replaceable);
        void run() override;
        // The first step's text, shown from the start.
        static juce::String describePublicStep();
        // The step under way, or the outcome once finished.
        juce::String getText() const;
        bool isFinished() const;

    private:
        juce::String exportRelease();
        void show(const juce::String& text, bool finished);

        ZaziredAriveExportCleanDBView& view;
        std::unique_ptr<DeveloperServicesIf::ReleaseContent> release;
        const std::vector<BetaContent> betaContent;
        const juce::File folder;
        const juce::StringArray replaceable;
        mutable std::mutex lock;  // guards text and finished
        juce::String text;
        bool finished = false;
    };

    // The question asked before the library files present are replaced.
    static juce::String describeReplacedLibrary(const juce::File& folder, const juce::StringArray& present);
    // Builds and exports on the worker, replacing the library files named.
    void startExport(const juce::File& folder, const juce::StringArray& replaceable);
    void comboBoxChanged(juce::ComboBox* box) override;
    // Shows the worker's step or outcome; ends the worker once it has its outcome.
    void handleAsyncUpdate() override;
    void showResult(const juce::String& text);

    juce::Label introLabel;
    juce::ComboBox productBox;
    ui::ImageAndTextButtonWithBorder resetButton{"resetButton"};
    juce::Array<int> productChoices;
    juce::Label selectionLabel;
    juce::Array<int> selectedProducts;
    ui::ImageAndTextButtonWithBorder exportButton{"exportButton"};
    juce::Label resultLabel;
    std::unique_ptr<juce::FileChooser> folderChooser;
    DeveloperServicesIf& services;
    std::unique_ptr<ExportThread> worker;
};

}  // namespace developer
