/*
 * Builds the settings page from labels, radio buttons and links, and keeps it in step with the
 * model. The constructor reads the saved filters and the device state, then adds the children;
 * after that updateDeviceInfo refreshes the texts and runs the layout again. resized stacks the
 * sections from the top down and records where they start, and paint draws its bands and
 * separators from those records. A click on a filter goes straight to the model and raises a flag
 * that takeFiltersChanged hands out once.
 */
#include "ui/pages/SettingsPage.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/pages/SettingsPageScrollable.h"
#include "ui/pages/SettingsSection.h"

namespace ui {

namespace {

// The five filter buttons share one parent, and a radio group covers siblings with the same id.
// Two different ids let an instrument and a browse choice be on together.
constexpr int kInstrumentGroup = 43;
constexpr int kLibraryGroup = 42;
const juce::Colour kPanelColour = palette::dark;
const juce::Colour kBackgroundColour = palette::darkest;
const juce::Colour kSeparatorColour = palette::greyBlue;
const juce::Colour kLinkColour = palette::skyBlue;

}  // namespace

SettingsPage::SettingsPage(SettingsPageScrollable& ownerToUse, SettingsPageModelIf& modelToUse)
    : owner(ownerToUse), model(modelToUse), publicBuild(modelToUse.isPublicBuild()) {
    const juce::Font font = makeSansFont16();
    for (auto* label : {&filterHeader, &instrumentSubHeader, &librarySubHeader, &deviceHeader, &downloadHeader,
                        &betaHeader, &appHeader, &linkHeader, &serialLabel, &buildLabel, &versionLabel, &buildIdLabel})
        label->setFont(font);
    for (auto* link : {&editorHelpLink, &latestVersionLink, &privacyLink})
        link->setFont(font, false, juce::Justification::centredLeft);

    const std::pair<RadioButton*, const char*> captions[] = {{&allButton, "All"},
                                                             {&guitarButton, "Guitar"},
                                                             {&bassButton, "Bass"},
                                                             {&byProductButton, "Browse by Product"},
                                                             {&byArtistButton, "Browse by Artist"}};
    for (const auto& [button, caption] : captions) {
        button->setButtonText(caption);
        button->setClickingTogglesState(true);
    }
    // Runs before the click handlers are set. The saved choice has to show without being stored
    // again.
    readFilterChoices();
    // Must come before showBuildLine is tested further down, since it sets that flag. It also
    // calls resized(), but the page has no width yet, so the owner, itself still under
    // construction, is not called back.
    updateDeviceInfo();

    addHeader(filterHeader, "SONOCRAFTS");
    addHeader(instrumentSubHeader, "Instrument");
    addHeader(librarySubHeader, "Library");
    for (auto* button : {&allButton, &guitarButton, &bassButton}) {
        // Setting the group sends no click, so the saved choice stays as read.
        button->setRadioGroupId(kInstrumentGroup, juce::dontSendNotification);
        addAndMakeVisible(*button);
    }
    for (auto* button : {&byProductButton, &byArtistButton}) {
        button->setRadioGroupId(kLibraryGroup, juce::dontSendNotification);
        addAndMakeVisible(*button);
    }
    // The values stored here are the strings readFilterChoices compares with; a change to one
    // needs the same change in the other.
    allButton.onClick = [this] { storeFilter(allButton, true, "All"); };
    guitarButton.onClick = [this] { storeFilter(guitarButton, true, "Guitar"); };
    bassButton.onClick = [this] { storeFilter(bassButton, true, "Bass"); };
    byProductButton.onClick = [this] { storeFilter(byProductButton, false, "ByProduct"); };
    byArtistButton.onClick = [this] { storeFilter(byArtistButton, false, "ByArtist"); };

    addHeader(deviceHeader, "CONNECTED DEVICE");
    for (auto* label : {&serialLabel, &buildLabel, &datamodelVersionLabel, &handlerVersionLabel})
        addAndMakeVisible(*label);

    // The same flag chooses the section in resized(); a component added here but not placed there
    // would have no bounds.
    if (publicBuild) {
        addHeader(downloadHeader, "DOWNLOAD SONOCRAFTS");
        addAndMakeVisible(checkUpdatesButton);
    } else {
        addHeader(betaHeader, "BETA TOOLS");
        addAndMakeVisible(betaDownloadButton);
        addAndMakeVisible(cleanButton);
    }
    // The handlers are set for either build, though only the buttons added above appear on the
    // page.
    checkUpdatesButton.onClick = [] { invokeApplicationCommand(kShowDownloadSonocraftsDialog); };
    betaDownloadButton.onClick = [] { invokeApplicationCommand(kShowDownloadBetaContentDialog); };
    cleanButton.onClick = [] { invokeApplicationCommand(kShowCleanDBContentDialog); };

    addHeader(appHeader, "APP INFO");
    addAndMakeVisible(versionLabel);
    if (showBuildLine) {
        buildIdLabel.setJustificationType(juce::Justification::topLeft);
        addAndMakeVisible(buildIdLabel);
    }

    addHeader(linkHeader, "LINKS");
    editorHelpLink.setButtonText("Editor Help");
    editorHelpLink.setURL(juce::URL(kEditorHelpAddress));
    latestVersionLink.setButtonText("Latest Version");
    latestVersionLink.setURL(juce::URL(model.getLatestVersionUrl()));
    privacyLink.setButtonText("Privacy Policy");
    privacyLink.setURL(juce::URL(model.getPrivacyPolicyAddress()));
    for (auto* link : {&editorHelpLink, &latestVersionLink, &privacyLink}) {
        link->setColour(juce::HyperlinkButton::textColourId, kLinkColour);
        addAndMakeVisible(*link);
    }
}

void SettingsPage::addHeader(juce::Label& label, const juce::String& text) {
    label.setText(text, juce::dontSendNotification);
    addAndMakeVisible(label);
}

// Shows the saved choices on the radio buttons. Text that is missing or does not parse to an
// object leaves both strings empty, and an empty or unknown value matches no button, so that group
// shows nothing chosen. The comparison is case-sensitive.
void SettingsPage::readFilterChoices() {
    const juce::var settings = juce::JSON::parse(model.getSettingsPageSettingsText());
    juce::String instrument, browse;
    if (settings.isObject()) {
        instrument = settings.getProperty("AllGuitarOrBass", {}).toString();
        browse = settings.getProperty("ByArtistOrProduct", {}).toString();
    }
    allButton.setToggleState(instrument == "All", juce::dontSendNotification);
    guitarButton.setToggleState(instrument == "Guitar", juce::dontSendNotification);
    bassButton.setToggleState(instrument == "Bass", juce::dontSendNotification);
    byProductButton.setToggleState(browse == "ByProduct", juce::dontSendNotification);
    byArtistButton.setToggleState(browse == "ByArtist", juce::dontSendNotification);
}

void SettingsPage::storeFilter(juce::Button& button, bool instrument, const juce::String& value) {
    // Choosing Guitar while All is on also clicks All as it goes off. Without this test the value
    // of the button going off would be stored as well.
    if (!button.getToggleState())
        return;
    if (instrument)
        model.setInstrumentFilter(value);
    else
        model.setBrowseFilter(value);
    // Raised by a click on the button already on too, so it means that a filter was stored, not
    // that its value differs.
    filtersChanged = true;
}

// Reads and clears the flag in one step: after one or more stored choices the first call returns
// true and the next one false.
bool SettingsPage::takeFiltersChanged() {
    const bool changed = filtersChanged;
    filtersChanged = false;
    return changed;
}

// The caption must match one of the five exactly. Otherwise a debug build asserts and the All
// button is returned, so the reference is always valid.
juce::Button& SettingsPage::getRadioButton(const juce::String& caption) {
    for (auto* button : {&allButton, &guitarButton, &bassButton, &byProductButton, &byArtistButton})
        if (button->getButtonText() == caption)
            return *button;
    jassertfalse;
    return allButton;
}

// Reads the model afresh, composes the lines and puts them into the labels. Call it whenever the
// connection, the device's numbers or the version state may have changed; nothing here watches the
// model.
void SettingsPage::updateDeviceInfo() {
    const bool connected = model.isConnected();
    serial = connected ? model.getSerialNumber() : juce::String();
    deviceBuild = model.getDeviceBuildText();
    // An empty serial, as when nothing is connected, gives "Serial number: ?".
    serialLine = "Serial number: " + (serial.isEmpty() ? juce::String("?") : serial);
    buildLine = "Build: " + (deviceBuild.isEmpty() ? juce::String("?") : deviceBuild);

    versionLine = "Software version: " + model.getApplicationVersionString();
    const juce::String check = model.getVersionCheckText();
    // With version "1.2" and check text "checked" the line reads "Software version: 1.2 -
    // checked"; without a check text it ends after the version.
    if (check.isNotEmpty())
        versionLine << " - " << check;

    const juce::String identifier = model.makeBuildIdentifier();
    // The identifier "0000" takes the build line out of the layout; the text is composed all the
    // same.
    showBuildLine = identifier != "0000";
    buildIdLine = "Build: " + identifier;
    const juce::String offline = model.getOfflineModeText();
    if (offline.isNotEmpty())
        buildIdLine << " - " << offline;

    if (connected) {
        const bool protocol = model.connectedProductUsesCommandProtocol();
        const auto numbers = model.getDeviceVersionNumbers();
        // All bits set: the pedal has not reported that number yet.
        const auto compose = [&](const char* prefix, size_t index) {
            // The index follows the array order given in SettingsPageModelIf. A product without
            // the command protocol gives "Not set" whatever the number is; with it, 7 at index 3
            // gives "Command handler version: 7".
            const auto number = numbers[index];
            return juce::String(prefix) + (!protocol               ? juce::String("Not set")
                                           : number == 0xFFFFFFFFu ? juce::String("?")
                                                                   : juce::String(number));
        };
        protocolVersionLine = compose("Command Protocol version: ", 0);
        datamodelIdLine = compose("Datamodel ID: ", 1);
        datamodelVersionLine = compose("Datamodel version: ", 2);
        handlerVersionLine = compose("Command handler version: ", 3);
        protocolVersionLabel.setText(protocolVersionLine, juce::dontSendNotification);
        datamodelIdLabel.setText(datamodelIdLine, juce::dontSendNotification);
        datamodelVersionLabel.setText(datamodelVersionLine, juce::dontSendNotification);
        handlerVersionLabel.setText(handlerVersionLine, juce::dontSendNotification);
    }

    serialLabel.setText(serialLine, juce::dontSendNotification);
    buildLabel.setText(buildLine, juce::dontSendNotification);
    versionLabel.setText(versionLine, juce::dontSendNotification);
    buildIdLabel.setText(buildIdLine, juce::dontSendNotification);
    // The build line may have come or gone, which moves the sections below it and changes the
    // height needed.
    resized();
    repaint();
}

// Places the sections one below another and rebuilds the lists paint() uses. If they need more
// height than the page has, the owner is asked last of all: it resizes the page, which runs this
// method again inside the call. The second pass finds the height sufficient and stops, and its
// lists are the ones that remain.
void SettingsPage::resized() {
    sectionTops.clear();
    separatorLists.clear();
    const int width = getWidth();
    int top = kFirstTop;
    // Building a SettingsSection already sets its components' bounds, using the value top has at
    // that moment. This only records the start and moves top past the section for the next one.
    const auto place = [&](const SettingsSection& section) {
        sectionTops.add(section.getTop());
        top += section.getHeight();
    };

    const SettingsSection::Group subHeaders{&instrumentSubHeader, &librarySubHeader};
    juce::Array<SettingsSection::Group> filterGroups;
    filterGroups.add(SettingsSection::Group{&allButton, &guitarButton, &bassButton});
    filterGroups.add(SettingsSection::Group{&byProductButton, &byArtistButton});
    // Mode 1 puts the three instrument buttons side by side, and mode 0 puts the two browse
    // buttons one below the other.
    const SettingsSection filters(&filterHeader, subHeaders, filterGroups, juce::Array<int>{1, 0}, 0, top, width);
    separatorLists.add(filters.getSeparatorPositions());
    place(filters);
    place(SettingsSection(&deviceHeader, {&serialLabel, &buildLabel, &datamodelVersionLabel, &handlerVersionLabel}, {0},
                          0, top, width));
    if (publicBuild)
        place(SettingsSection(&downloadHeader, {&checkUpdatesButton}, {0}, 0, top, width));
    else
        place(SettingsSection(&betaHeader, {&betaDownloadButton, &cleanButton}, {0}, 0, top, width));
    SettingsSection::Group appGroup{&versionLabel};
    // A group without the label takes up no room for it, so the links move up.
    if (showBuildLine)
        appGroup.add(&buildIdLabel);
    place(SettingsSection(&appHeader, appGroup, {0}, 0, top, width));
    place(SettingsSection(&linkHeader, {&editorHelpLink, &latestVersionLink, &privacyLink}, {0}, 0, top, width));

    // Only once the page has a size: the wrapper then gives it the height it needs.
    if (width > 0 && top > getHeight())
        owner.setContentHeight(top);
}

void SettingsPage::paint(juce::Graphics& g) {
    const auto w = static_cast<float>(getWidth());
    g.fillAll(kBackgroundColour);
    g.setColour(kPanelColour);
    g.fillRoundedRectangle(0.0f, 0.0f, w, static_cast<float>(getHeight() - 3), 5.0f);
    g.setColour(kBackgroundColour);
    // The band behind a section header starts 3 pixels above the section: the first section, at 5,
    // gets a band from 2 to 32. The header labels are children and so are painted over it.
    for (int y : sectionTops)
        g.fillRect(0, y - 3, getWidth(), 30);
    g.setColour(kSeparatorColour);
    for (const auto& separators : separatorLists)
        for (int y : separators)
            g.drawLine(0.0f, static_cast<float>(y), w, static_cast<float>(y));
}

}  // namespace ui
