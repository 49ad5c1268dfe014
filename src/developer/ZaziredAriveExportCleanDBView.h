#pragma once

#include "developer/DeveloperServicesIf.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace developer {

// "Create DB for Release" tab: builds a content database of its own from the
// public service (plus chosen beta products) and writes it, prepared for
// release and cut into segment files, into a folder the developer picks. The
// application's own library is never touched.
class ZaziredAriveExportCleanDBView : public juce::Component, private juce::ComboBox::Listener {
public:
    static constexpr const char* kNoSelectionText =
        "No beta-products have been selected. Will only export default content";
    static constexpr const char* kNoFolderText = "Export Failed. User failed to choose a directory.";
    // Each failure text is followed by its reason.
    static constexpr const char* kRebuildFailedText = "Export Failed. Failed to create standard content.";
    static constexpr const char* kBetaFailedText = "Export Failed. Failed to download content from beta product.";
    static constexpr const char* kExportFailedText = "Export failed. ";
    static constexpr const char* kSucceededText = "Export succeeded. Exported to directory: ";

    explicit ZaziredAriveExportCleanDBView(DeveloperServicesIf& services);
    ~ZaziredAriveExportCleanDBView() override;

    // Adds the product to the beta selection (once).
    void selectProduct(int productId);
    void resetSelection();
    void updateSelectionText();

    // Asks for the folder, then exports.
    void exportCleanDatabase();
    // The export into the folder; a null file is a cancelled choice.
    void exportCleanDatabaseTo(const juce::File& folder);

    const juce::Array<int>& getProductChoices() const { return productChoices; }
    const juce::Array<int>& getSelectedProducts() const { return selectedProducts; }
    juce::String getSelectionText() const { return selectionLabel.getText(); }
    juce::String getResultText() const { return resultLabel.getText(); }
    juce::ComboBox& getProductBox() { return productBox; }

    void resized() override;

private:
    void comboBoxChanged(juce::ComboBox* box) override;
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
};

}  // namespace developer
