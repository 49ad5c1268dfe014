#pragma once

#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace developer {

// "XML integrity test" tab: picks an XML file and checks it against the
// checksum comment written into it. Only reads the file.
class ZaziredAriveSonocraftXmlChecksumTestView : public juce::Component {
public:
    static constexpr const char* kSuccessText = "SUCCES! XML file and checksum match!";
    static constexpr const char* kFailureText = "FALIURE! Xml file does not match checksum.";

    // The file dialog starts in dataFolder.
    explicit ZaziredAriveSonocraftXmlChecksumTestView(const juce::File& dataFolder);
    ~ZaziredAriveSonocraftXmlChecksumTestView() override;

    void selectXmlFile();
    void setSelectedFile(const juce::File& file);
    void checkIntegrity();

    juce::String getSelectedPath() const { return selectedPath; }
    juce::String getFileText() const { return fileLabel.getText(); }
    juce::String getResultText() const { return resultLabel.getText(); }

    void resized() override;

private:
    juce::Label instructionLabel;
    ui::ImageAndTextButtonWithBorder selectFileButton{"selectFileButton"};
    juce::Label fileLabel;
    juce::Label resultLabel;
    ui::ImageAndTextButtonWithBorder checkButton{"checkButton"};
    juce::String selectedPath;
    std::unique_ptr<juce::FileChooser> fileChooser;
    juce::File dataFolder;
};

}  // namespace developer
