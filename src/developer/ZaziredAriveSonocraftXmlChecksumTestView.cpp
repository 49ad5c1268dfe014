/*
 * Lets the user pick an XML file and reports in a label whether its checksum matches. Only the
 * path is kept between the two steps, so each check goes back to the file itself. Choosing a file
 * runs asynchronously, and its callback passes the file on through setSelectedFile().
 */
#include "developer/ZaziredAriveSonocraftXmlChecksumTestView.h"

#include "developer/DeveloperStyle.h"
#include "developer/XmlChecksum.h"

namespace developer {

ZaziredAriveSonocraftXmlChecksumTestView::ZaziredAriveSonocraftXmlChecksumTestView(const juce::File& folder)
    : dataFolder(folder) {
    style::setUpCaptionLabel(*this, instructionLabel, "Select the xml file and click \"Check integrity of XML file\"");
    style::setUpTextButton(*this, selectFileButton, "Select XML file", [this] { selectXmlFile(); });
    style::setUpCaptionLabel(*this, fileLabel, "No XML file selected");
    style::setUpCaptionLabel(*this, resultLabel, "Result of xml-file and checksum match goes here");
    style::setUpTextButton(*this, checkButton, "Check integrity of XML file", [this] { checkIntegrity(); });
}

ZaziredAriveSonocraftXmlChecksumTestView::~ZaziredAriveSonocraftXmlChecksumTestView() = default;

void ZaziredAriveSonocraftXmlChecksumTestView::selectXmlFile() {
    // Held in a member because launchAsync() returns while the dialog is still open; a local
    // chooser would be destroyed at the end of this method and take the dialog with it.
    fileChooser = std::make_unique<juce::FileChooser>("Choose a file to open...", dataFolder, "*.xml", true);
    fileChooser->launchAsync(juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                             [safeThis = juce::Component::SafePointer(this)](const juce::FileChooser& chooser) {
                                 const auto file = chooser.getResult();
                                 // Cancelling yields an empty file, which leaves the earlier
                                 // selection in place. The view may also have been closed while
                                 // the dialog was open.
                                 if (safeThis != nullptr && file != juce::File())
                                     safeThis->setSelectedFile(file);
                             });
}

void ZaziredAriveSonocraftXmlChecksumTestView::setSelectedFile(const juce::File& file) {
    selectedPath = file.getFullPathName();
    fileLabel.setText("Selected XML file: " + selectedPath, juce::dontSendNotification);
}

void ZaziredAriveSonocraftXmlChecksumTestView::checkIntegrity() {
    // With nothing selected the check counts as a failure, and no file is looked up.
    const bool match = selectedPath.isNotEmpty() && XmlChecksum::fileMatches(juce::File(selectedPath));
    resultLabel.setText(match ? kSuccessText : kFailureText, juce::dontSendNotification);
}

// Rows are stacked by the bottom edge of the one above, so moving a line here means adjusting its
// neighbours.
void ZaziredAriveSonocraftXmlChecksumTestView::resized() {
    const int w = getWidth();
    instructionLabel.setBounds(style::fullRow(w, 5));
    selectFileButton.setBounds(style::centredButtonRow(w, instructionLabel.getBottom() + 5));
    fileLabel.setBounds(style::fullRow(w, selectFileButton.getBottom() + 5));
    resultLabel.setBounds(style::fullRow(w, fileLabel.getBottom() + 20));
    checkButton.setBounds((w - 10 - w / 3) / 2, resultLabel.getBottom() + 20, w / 3, 55);
}

}  // namespace developer
