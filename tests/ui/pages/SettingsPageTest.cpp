/*
 * Drives the settings page through its scrolling wrapper, with a fake model supplying settings,
 * device data and build flavour. A test fills the model first, builds a wrapper from it and then
 * reads bounds, texts and button states off the page. Where the model changes later, the test
 * calls updateDeviceInfo before it reads the labels again. Clicks are checked by what comes back:
 * settings stored in the model, addresses opened through it, or commands performed.
 */
#include "CommandRecorder.h"
#include "ui/ComponentRendering.h"
#include "ui/FakeSettingsPageModel.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/SettingsPageScrollable.h"
#include "ui/pages/SettingsSection.h"

#include <gtest/gtest.h>

namespace {

// isVisible reports just the component's own flag, so the parent check also rules out a component
// that was never added. isShowing would not do, because these tests open no window.
bool shown(const juce::Component& component) {
    return component.isVisible() && component.getParentComponent() != nullptr;
}

using R = juce::Rectangle<int>;
using ui::SettingsPage;
using ui::SettingsPageScrollable;
using ui::SettingsSection;

// Members are destroyed in reverse order, so the JUCE initialiser, declared first, outlives the
// look and feel and the model. The destructor body runs before that, which clears the default look
// and feel while the object it points to still exists.
class SettingsPageTest : public ::testing::Test {
protected:
    SettingsPageTest() { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    ~SettingsPageTest() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // The wrapper works on the fixture's model, so later changes to the model can reach its page.
    // Setting the bounds is what triggers the layout, so the positions are ready when this
    // returns.
    std::unique_ptr<SettingsPageScrollable> makeWrapper(int width = 800, int height = 760) {
        auto wrapper = std::make_unique<SettingsPageScrollable>(model);
        wrapper->setBounds(0, 0, width, height);
        return wrapper;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    uitest::FakeSettingsPageModel model;
};

TEST_F(SettingsPageTest, FilterSectionPlacesInstrumentRowThenBrowseModes) {
    auto wrapper = makeWrapper(800, 1000);
    auto& page = wrapper->getPage();
    // With w = 794 a column is 794 / 3 = 264 wide, so Guitar starts at 277 and Bass at 13 + 528 =
    // 541. Dividing before doubling matters: 2 * 794 / 3 would give 529.
    const int w = page.getWidth();
    EXPECT_EQ(w, 800 - 6);
    EXPECT_EQ(page.getRadioButton("All").getBounds(), R(13, 79, w, 33));
    EXPECT_EQ(page.getRadioButton("Guitar").getBounds(), R(13 + w / 3, 79, w, 33));
    EXPECT_EQ(page.getRadioButton("Bass").getBounds(), R(13 + 2 * (w / 3), 79, w, 33));
    EXPECT_EQ(page.getLibrarySubHeader().getBounds(), R(8, 131, w, 27));
    EXPECT_EQ(page.getRadioButton("Browse by Product").getBounds(), R(13, 165, w - 8, 27));
    EXPECT_EQ(page.getRadioButton("Browse by Artist").getBounds(), R(13, 205, w - 8, 27));
    EXPECT_EQ(page.getSeparatorLists(), (juce::Array<juce::Array<int>>{{123}}));
    ASSERT_GE(page.getSectionTops().size(), 2);
    EXPECT_EQ(page.getSectionTops()[0], 5);
    // The last row ends at 205 + 27 = 232, and the 27 pixels that close a section bring the next
    // one to 259.
    EXPECT_EQ(page.getSectionTops()[1], 259);
    EXPECT_EQ(page.getDeviceHeader().getBounds(), R(0, 259, w, 27));
}

TEST_F(SettingsPageTest, LabelRowsGrowWithLongTexts) {
    // The heights follow 27 * max(1, length / 65) in whole numbers: 129 / 65 = 1 keeps one row,
    // 130 / 65 = 2 gives 54 and 195 / 65 = 3 gives 81. An empty text still takes one row.
    const std::vector<std::pair<int, int>> cases = {{0, 27},   {65, 27},  {66, 27}, {129, 27},
                                                    {130, 54}, {194, 54}, {195, 81}};
    for (const auto& [length, height] : cases)
        EXPECT_EQ(SettingsSection::labelHeight(juce::String::repeatedString("x", length)), height) << length;

    juce::Label header, a, b;
    b.setText(juce::String::repeatedString("y", 140), juce::dontSendNotification);
    juce::TextButton other;
    // The section starts at 100 with a header of 27, and a gap of 13 precedes each row, so a lands
    // at 140. The 140 characters of b make two rows, which puts the button at 180 + 54 + 13 = 247.
    // Gaps included, the rows take 40, 67 and 63, and with the header and the closing 27 the
    // height is 224.
    const SettingsSection section(&header, {&a, &b, &other}, {0}, 0, 100, 400);
    EXPECT_EQ(a.getBounds(), R(8, 140, 392, 27));
    EXPECT_EQ(b.getBounds(), R(8, 180, 392, 54));
    EXPECT_EQ(other.getBounds(), R(8, 247, 400 - 10 - 8, 50));
    EXPECT_EQ(section.getHeight(), 27 + 40 + 67 + 63 + 27);
    EXPECT_FALSE(section.isMultiGroup());
}

TEST_F(SettingsPageTest, FiltersAreReadAndStored) {
    model.settingsText = R"({"AllGuitarOrBass": "Bass", "ByArtistOrProduct": "ByArtist"})";
    auto wrapper = makeWrapper();
    auto& page = wrapper->getPage();
    EXPECT_TRUE(page.getRadioButton("Bass").getToggleState());
    EXPECT_FALSE(page.getRadioButton("All").getToggleState());
    EXPECT_TRUE(page.getRadioButton("Browse by Artist").getToggleState());
    // Showing the stored choice must neither write it back nor count as a change by the user.
    EXPECT_TRUE(model.stored.empty());
    EXPECT_FALSE(page.takeFiltersChanged());

    // A click on the button already on stores the same choice again.
    page.getRadioButton("Browse by Product").setToggleState(true, juce::dontSendNotification);
    // The state was set without notification, so this direct call is what runs the handler, and
    // the choice is stored once.
    page.getRadioButton("Browse by Product").onClick();
    page.getRadioButton("Bass").onClick();
    EXPECT_EQ(model.stored, (std::vector<juce::String>{"ByArtistOrProduct=ByProduct", "AllGuitarOrBass=Bass"}));
    EXPECT_TRUE(page.getRadioButton("Browse by Product").getToggleState());
    EXPECT_FALSE(page.getRadioButton("Browse by Artist").getToggleState());
    // Taking the flag also clears it, so the second call returns false. The wrapper reports the
    // change made on its page.
    EXPECT_TRUE(wrapper->takeFiltersChanged());
    EXPECT_FALSE(wrapper->takeFiltersChanged());
}

TEST_F(SettingsPageTest, BrokenFilterSettingLeavesEveryButtonOff) {
    // The last text is valid JSON, but lower-case "all" matches no button and the browse key is
    // absent, so both groups stay off.
    for (const char* text : {"", "not json", "[1, 2]", R"({"AllGuitarOrBass": "all"})"}) {
        model.settingsText = text;
        auto wrapper = makeWrapper();
        for (const char* caption : {"All", "Guitar", "Bass", "Browse by Product", "Browse by Artist"})
            EXPECT_FALSE(wrapper->getPage().getRadioButton(caption).getToggleState()) << text << " " << caption;
    }
}

TEST_F(SettingsPageTest, DeviceAndVersionLines) {
    auto wrapper = makeWrapper();
    auto& page = wrapper->getPage();
    EXPECT_EQ(page.getSerialLabel().getText(), "Serial number: ?");
    EXPECT_EQ(page.getBuildLabel().getText(), "Build: ?");
    EXPECT_EQ(page.getDatamodelVersionLabel().getText(), "");
    EXPECT_EQ(page.getVersionLabel().getText(), "Software version: 4.6.18");
    EXPECT_FALSE(page.isShowingBuildLine());
    EXPECT_FALSE(shown(page.getBuildIdLabel()));

    // The page was built while disconnected, so the new values show up only after
    // updateDeviceInfo.
    model.connected = true;
    model.deviceBuild = "1.4.2";
    model.versionCheckText = "New version available!";
    page.updateDeviceInfo();
    EXPECT_EQ(page.getSerialLabel().getText(), "Serial number: SN-0042");
    EXPECT_EQ(page.getBuildLabel().getText(), "Build: 1.4.2");
    EXPECT_EQ(page.getDatamodelVersionLabel().getText(), "Datamodel version: 12");
    EXPECT_EQ(page.getHandlerVersionLabel().getText(), "Command handler version: 5");
    EXPECT_EQ(page.getVersionLabel().getText(), "Software version: 4.6.18 - New version available!");

    // Numbers and a build the pedal has not reported read as unknown.
    model.versionNumbers[3] = 0xFFFFFFFFu;
    model.deviceBuild = "";
    page.updateDeviceInfo();
    EXPECT_EQ(page.getHandlerVersionLabel().getText(), "Command handler version: ?");
    EXPECT_EQ(page.getBuildLabel().getText(), "Build: ?");

    // The pedal is still connected here: without the command protocol the line reads "Not set",
    // not the "?" of an unreported number.
    model.usesCommandProtocol = false;
    page.updateDeviceInfo();
    EXPECT_EQ(page.getDatamodelVersionLabel().getText(), "Datamodel version: Not set");

    // After a disconnection the protocol lines keep the last connected texts.
    model.connected = false;
    page.updateDeviceInfo();
    EXPECT_EQ(page.getHandlerVersionLabel().getText(), "Command handler version: Not set");
    EXPECT_EQ(page.getSerialLabel().getText(), "Serial number: ?");
}

TEST_F(SettingsPageTest, BuildFlavourChoosesTheDownloadSection) {
    auto publicWrapper = makeWrapper();
    EXPECT_TRUE(shown(publicWrapper->getPage().getCheckUpdatesButton()));
    EXPECT_FALSE(shown(publicWrapper->getPage().getBetaDownloadButton()));

    // Changed before the second wrapper is built, since the page picks its download section from
    // the flavour it finds then.
    model.publicBuild = false;
    model.buildIdentifier = "0815";
    model.offlineText =
        "In offline mode: There is currently not access to the SonoCraft server via the Internet, "
        "so you cannot access new artist SonoCrafts.";
    auto betaWrapper = makeWrapper();
    auto& page = betaWrapper->getPage();
    EXPECT_TRUE(shown(page.getBetaDownloadButton()));
    EXPECT_TRUE(shown(page.getCleanButton()));
    EXPECT_FALSE(shown(page.getCheckUpdatesButton()));
    EXPECT_TRUE(shown(page.getBuildIdLabel()));
    // Build number and offline text together have more than 130 but fewer than 195 characters,
    // which makes two rows of 27.
    EXPECT_EQ(page.getBuildIdLabel().getBounds().getHeight(), 54);
    EXPECT_TRUE(page.getBuildIdLabel().getText().startsWith("Build: 0815 - In offline mode"));

    // Has to exist before the clicks to record them. The list is compared in click order and
    // without running a message loop.
    CommandRecorder commands({SettingsPage::kShowDownloadBetaContentDialog, SettingsPage::kShowCleanDBContentDialog,
                              SettingsPageScrollable::kSettingsDoneCommand});
    page.getBetaDownloadButton().onClick();
    page.getCleanButton().onClick();
    betaWrapper->getOkButton().onClick();
    EXPECT_EQ(commands.performed, (std::vector<juce::CommandID>{SettingsPage::kShowDownloadBetaContentDialog,
                                                                SettingsPage::kShowCleanDBContentDialog,
                                                                SettingsPageScrollable::kSettingsDoneCommand}));
}

TEST_F(SettingsPageTest, WrapperScrollsTheContentAndLeavesRoomForTheScrollbar) {
    auto tall = makeWrapper(800, 1000);
    // At height 1000 the viewport gets 1000 - 54 = 946 and the content fits, so the page loses
    // just the 6 pixels of margin.
    EXPECT_EQ(tall->getPage().getWidth(), 794);
    EXPECT_EQ(tall->getViewport().getBounds(), R(3, 54, 794, 946));
    EXPECT_EQ(tall->getOkButton().getBounds(), R(800 - 100 - 3, 0, 100, 54));

    auto low = makeWrapper(800, 600);
    // The viewport is now 546 high and the content at least 670, so a scrollbar is needed and the
    // page gives up 19 more pixels: 800 - 25 = 775.
    EXPECT_EQ(low->getPage().getWidth(), 775);
    EXPECT_EQ(low->getPage().getHeight(), low->getContentHeight());
    EXPECT_GE(low->getContentHeight(), 670);
    EXPECT_EQ(low->getPage().getLatestVersionLink().getURL().toString(false), "https://www.sonocraft.invalid/download");
}

// The links go to the model's opener, which waits for the desktop's answer;
// an empty address opens nothing.
TEST_F(SettingsPageTest, LinksOpenTheirAddressesThroughTheModel) {
    model.privacyAddress = {};
    auto wrapper = makeWrapper();
    auto& page = wrapper->getPage();
    for (auto* link : {&page.getEditorHelpLink(), &page.getLatestVersionLink(), &page.getPrivacyLink()})
        link->triggerClick();
    // triggerClick posts its click as a message, so the loop has to run before the opened
    // addresses are read.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    EXPECT_EQ(model.opened,
              std::vector<juce::String>({SettingsPage::kEditorHelpAddress, "https://www.sonocraft.invalid/download"}));
}

TEST_F(SettingsPageTest, ContentBelowThePageGrowsIt) {
    model.publicBuild = false;
    model.buildIdentifier = "0815";
    // 480 characters make 480 / 65 = 7 rows, or 189 pixels, which pushes the content past 670.
    model.offlineText = juce::String::repeatedString("offline ", 60);
    auto wrapper = makeWrapper(800, 600);
    const int height = wrapper->getContentHeight();
    EXPECT_GT(height, 670);
    EXPECT_EQ(wrapper->getPage().getHeight(), height);
    model.offlineText = {};
    wrapper->updateDeviceInfo();
    // The refresh changes texts but does not lay the page out again, so the height reserved for
    // the long text stays.
    EXPECT_EQ(wrapper->getContentHeight(), height);
}

TEST_F(SettingsPageTest, Screenshots) {
    model.connected = true;
    model.deviceBuild = "2.1.0";
    model.versionCheckText = "This is the latest version.";
    auto wrapper = makeWrapper(900, 760);
    auto image = uitest::render(*wrapper, juce::Colours::black);
    EXPECT_TRUE(uitest::writeArtifact(image, "settings-page.png"));
    // Samples the middle of the width, 40 pixels below the 54 pixel top bar. The colour only has
    // to be near, not equal.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(450, 54 + 40), juce::Colour(0xff16323f)));

    model.publicBuild = false;
    model.buildIdentifier = "0815";
    model.versionCheckText = {};
    model.offlineText =
        "In offline mode: There is currently not access to the SonoCraft server via the Internet, "
        "so you cannot access new artist SonoCrafts.";
    // Built anew because the first wrapper was made for the public flavour.
    auto beta = makeWrapper(900, 600);
    image = uitest::render(*beta, juce::Colours::black);
    EXPECT_TRUE(uitest::writeArtifact(image, "settings-page-beta.png"));
    // The whole scrolled content, down to the links.
    image = uitest::render(beta->getPage(), juce::Colours::black);
    EXPECT_TRUE(uitest::writeArtifact(image, "settings-page-beta-content.png"));
}

}  // namespace
