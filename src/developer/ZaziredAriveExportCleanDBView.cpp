#include "developer/ZaziredAriveExportCleanDBView.h"

#include "developer/DeveloperStyle.h"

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
        if (name.isEmpty() || id == 0)
            continue;
        productChoices.add(id);
        productBox.addItem(name, id);
    }
    style::setUpTextButton(*this, resetButton, "Reset", [this] { resetSelection(); });
    style::setUpCaptionLabel(*this, selectionLabel, kNoSelectionText);
    style::setUpTextButton(*this, exportButton, "Export clean database", [this] { exportCleanDatabase(); });
    style::setUpCaptionLabel(*this, resultLabel,
                             "Result of exported content will be posted here. Be paitient. This takes a while.");
}

ZaziredAriveExportCleanDBView::~ZaziredAriveExportCleanDBView() {
    productBox.removeListener(this);
}

void ZaziredAriveExportCleanDBView::comboBoxChanged(juce::ComboBox* box) {
    if (box == &productBox)
        selectProduct(productBox.getSelectedId());
}

void ZaziredAriveExportCleanDBView::selectProduct(int productId) {
    if (productId <= 0)
        return;
    selectedProducts.addIfNotAlreadyThere(productId);
    updateSelectionText();
}

void ZaziredAriveExportCleanDBView::resetSelection() {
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
    if (folder == juce::File() || !folder.isDirectory()) {
        showResult(kNoFolderText);
        return;
    }
    const auto release = services.makeReleaseContent();
    if (const auto built = release->addPublicContent(); built.failed()) {
        showResult(juce::String(kRebuildFailedText) + " " + built.getErrorMessage());
        return;
    }
    // Every key is tried, also after one failed; products sharing a key share its download.
    juce::StringArray keys, failures;
    for (const int id : selectedProducts) {
        const juce::String key = services.getProductBetaKey(id);
        if (keys.contains(key))
            continue;
        keys.add(key);
        if (const auto added = release->addBetaContent(key); added.failed())
            failures.add(services.getProductName(id).quoted() + ": " + added.getErrorMessage());
    }
    if (!failures.isEmpty()) {
        showResult(juce::String(kBetaFailedText) + " " + failures.joinIntoString(" "));
        return;
    }
    const auto exported = release->exportTo(folder);
    showResult(exported.wasOk() ? kSucceededText + folder.getFullPathName()
                                : kExportFailedText + exported.getErrorMessage());
}

void ZaziredAriveExportCleanDBView::showResult(const juce::String& text) {
    resultLabel.setText(text, juce::dontSendNotification);
}

void ZaziredAriveExportCleanDBView::resized() {
    const int w = getWidth();
    const int x = (w - 10) / 2 - w / 6;
    introLabel.setBounds(style::fullRow(w, 5));
    productBox.setBounds(x, introLabel.getBottom() + 5, w / 3, 44);
    resetButton.setBounds(productBox.getRight() + 5, productBox.getY(), productBox.getWidth() / 2,
                          productBox.getHeight());
    selectionLabel.setBounds(style::fullRow(w, productBox.getBottom() + 5));
    exportButton.setBounds(style::centredButtonRow(w, selectionLabel.getBottom() + 5));
    resultLabel.setBounds(style::fullRow(w, exportButton.getBottom() + 20));
}

}  // namespace developer
