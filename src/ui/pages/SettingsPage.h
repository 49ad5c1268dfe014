/*
 * Declares the settings page, which owns its labels, buttons and links and holds references to the
 * model it reads and to the scrolling wrapper around it. Both must outlive the page. Layout
 * results are kept in two lists that resized() fills and paint() reads, and the texts are composed
 * by updateDeviceInfo() before they reach the labels.
 */
#pragma once

#include "ui/pages/CommandIds.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"
#include "ui/pages/OpenerLink.h"
#include "ui/pages/RadioButton.h"
#include "ui/pages/SettingsPageModelIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// Declared only, because its header includes this one to hold the page as a member.
class SettingsPageScrollable;

// The settings content: the library filters, the connected device, the
// content downloads (public or beta tools by build), the application's
// version state and three links, as titled sections on a dark panel. It
// stores only the filters; every other action is an application command.
class SettingsPage : public juce::Component {
public:
    static constexpr juce::CommandID kShowDownloadSonocraftsDialog = commands::showDownloadSonocraftsDialog;
    static constexpr juce::CommandID kShowDownloadBetaContentDialog = commands::showDownloadBetaContentDialog;
    static constexpr juce::CommandID kShowCleanDBContentDialog = commands::showCleanDBContentDialog;
    static constexpr const char* kEditorHelpAddress = "https://www.sonocraft.invalid/tutorials";
    // Where the first section starts; the header band begins 3 pixels higher, so a value below 3
    // would cut it off.
    static constexpr int kFirstTop = 5;

    SettingsPage(SettingsPageScrollable& owner, SettingsPageModelIf& model);

    void updateDeviceInfo();
    // Tells whether a filter was stored since the last call, and resets the answer.
    bool takeFiltersChanged();

    const juce::Array<int>& getSectionTops() const { return sectionTops; }
    const juce::Array<juce::Array<int>>& getSeparatorLists() const { return separatorLists; }
    // Follows the build identifier as of the last updateDeviceInfo().
    bool isShowingBuildLine() const { return showBuildLine; }

    // For tests and screenshots.
    juce::Button& getRadioButton(const juce::String& caption);
    juce::Label& getSerialLabel() { return serialLabel; }
    juce::Label& getBuildLabel() { return buildLabel; }
    juce::Label& getDatamodelVersionLabel() { return datamodelVersionLabel; }
    juce::Label& getHandlerVersionLabel() { return handlerVersionLabel; }
    juce::Label& getVersionLabel() { return versionLabel; }
    juce::Label& getBuildIdLabel() { return buildIdLabel; }
    juce::Label& getLibrarySubHeader() { return librarySubHeader; }
    juce::Label& getDeviceHeader() { return deviceHeader; }
    juce::HyperlinkButton& getEditorHelpLink() { return editorHelpLink; }
    juce::HyperlinkButton& getLatestVersionLink() { return latestVersionLink; }
    juce::HyperlinkButton& getPrivacyLink() { return privacyLink; }
    juce::Button& getCheckUpdatesButton() { return checkUpdatesButton; }
    juce::Button& getBetaDownloadButton() { return betaDownloadButton; }
    juce::Button& getCleanButton() { return cleanButton; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void readFilterChoices();
    // Does nothing for a button that is off; instrument selects which of the two filters gets the
    // value.
    void storeFilter(juce::Button& button, bool instrument, const juce::String& value);
    void addHeader(juce::Label& label, const juce::String& text);
    // The opener keeps a plain pointer to this page. That holds because the links are members and
    // end with the page, which can be neither copied nor moved.
    OpenerLink::Opener linkOpener() {
        return [this](const juce::URL& address) { model.openAddress(address); };
    }

    SettingsPageScrollable& owner;
    SettingsPageModelIf& model;
    // The y of each section in page coordinates, top to bottom, as of the last resized().
    juce::Array<int> sectionTops;
    // Holds one entry, from the filter section, the only one with several groups.
    juce::Array<juce::Array<int>> separatorLists;

    juce::Label filterHeader, instrumentSubHeader, librarySubHeader;
    RadioButton allButton, guitarButton, bassButton, byProductButton, byArtistButton;

    juce::Label deviceHeader, serialLabel, buildLabel, datamodelVersionLabel, handlerVersionLabel;
    // Composed on every refresh while connected; no section shows them.
    juce::Label protocolVersionLabel, datamodelIdLabel;

    juce::Label appHeader, versionLabel, buildIdLabel;
    juce::Label linkHeader;
    // These initialisers run before the constructor body; the opener touches the model only when a
    // link is clicked.
    OpenerLink editorHelpLink{linkOpener()}, latestVersionLink{linkOpener()}, privacyLink{linkOpener()};
    juce::Label betaHeader;
    ImageAndTextButtonWithBorder betaDownloadButton{"Download Beta Sonocrafts"};
    ImageAndTextButtonWithBorder cleanButton{"Clean and update Database"};
    juce::Label downloadHeader;
    ImageAndTextButtonWithBorder checkUpdatesButton{"Check for SonoCraft updates"};

    juce::String serial, deviceBuild;
    juce::String serialLine, buildLine, versionLine, buildIdLine;
    // Set by updateDeviceInfo() and read by the layout, so a change shows only after resized().
    bool showBuildLine = false;
    // Read from the model once, at construction; the choice between the download and the beta
    // section stays fixed for the page's life.
    bool publicBuild = true;
    juce::String protocolVersionLine, datamodelIdLine, datamodelVersionLine, handlerVersionLine;
    // Raised by storeFilter() and lowered only by takeFiltersChanged().
    bool filtersChanged = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SettingsPage)
};

}  // namespace ui
