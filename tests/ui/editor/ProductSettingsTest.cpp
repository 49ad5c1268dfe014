/*
 * Checks how a product settings tab turns the state behind two fakes into components, and how
 * clicks and incoming JSON messages pass through it. editorHost supplies what the editor knows,
 * such as whether there are hardware switches and which settings are stored, while host plays the
 * pedal: it supplies positions and toggle states and records what the tab asks for. A test fills
 * the fakes first and builds the tab after that; to show a later change it alters a fake and calls
 * the matching refresh method. Rows of multi-effect products take another path, through
 * applySettingsJson or pages recorded earlier.
 */
#include "ui/editor/ProductSettings.h"
#include "ui/editor/ProductSettingsPages.h"

#include "EditorFixture.h"
#include "ui/ComponentRendering.h"
#include "ui/FakeProductSettingsHost.h"
#include "ui/lookandfeel/Palette.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;

// One id sequence runs through groups and controls alike: group 0, its controls 1 and 2, then
// group 3. ValueIndex counts from 0. The tests below expect the empty string among the values to
// be dropped, and the group without controls to give a header row all the same.
constexpr const char* kLayout = R"({"Command": "LayoutReceived", "Groups": [
    {"Name": "Global", "Id": 0, "Controls": [
        {"Name": "MIDI channel", "Drop-down name": "Channel", "Id": 1, "ValueIndex": 1, "Values": ["1", "2", "3"]},
        {"Name": "Tuner out", "Id": 2, "ValueIndex": 0, "Values": ["Mute", "", "Thru"]}]},
    {"Name": "Display", "Id": 3, "Controls": []}]})";

class ProductSettingsTest : public ::testing::Test {
protected:
    // Set the fakes before calling this, since the tests look for switches, toggles and the button
    // as soon as it returns. The width of 635 decides the expected bounds: 32 free on either side
    // leaves 571.
    std::unique_ptr<ProductSettings> make() {
        auto tab = std::make_unique<ProductSettings>(editorHost, host);
        tab->setSize(635, 700);
        return tab;
    }
    // Each row becomes one string of kind, id and name, so a single comparison checks which rows
    // there are and their order.
    static juce::StringArray rowSummary(const ProductSettings& tab) {
        juce::StringArray summary;
        for (auto* row : tab.getRows())
            summary.add(row->kind + " " + juce::String(row->id) + " " + row->getNameLabel().getText());
        return summary;
    }

    // Declared first so that JUCE is running before the fakes are constructed and until after they
    // are destroyed. The member shares its name with the namespace; juce:: still works in the
    // tests because the lookup of a name before :: skips data members.
    juce::ScopedJuceInitialiser_GUI juce;
    FakeEditorHost editorHost;
    FakeProductSettingsHost host;
};

TEST_F(ProductSettingsTest, DipSwitchesShowThePedalsPositions) {
    editorHost.hasDipSwitches = true;
    // Position 0 is held by the switch as state true, so the expected value is the inverse of the
    // host's number. The mixed pairs show that neither switch takes the other's value.
    for (const auto& [bypass, killDry] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        host.bypass = bypass;
        host.killDry = killDry;
        auto tab = make();
        ASSERT_NE(tab->getBypassSwitch(), nullptr);
        EXPECT_EQ(tab->getBypassSwitch()->state, bypass == 0);    // up: "Buffered bypass"
        EXPECT_EQ(tab->getKillDrySwitch()->state, killDry == 0);  // up: "Killdry on"
        // Switches sit 96 apart though they are 120 high: the second starts at 3 + 96 = 99, and
        // the two bounds share 24 pixels.
        EXPECT_EQ(tab->getBypassSwitch()->getBounds(), juce::Rectangle<int>(32, 3, 571, 120));
        EXPECT_EQ(tab->getKillDrySwitch()->getBounds(), juce::Rectangle<int>(32, 99, 571, 120));
    }
    host.bypass = 0;
    auto tab = make();
    // The tab was built with position 0, so its state starts as true and the refresh has to turn
    // it false.
    host.bypass = 1;
    tab->refreshDipSwitchesFromModel();
    EXPECT_FALSE(tab->getBypassSwitch()->state);
    host.multiEffect = true;  // a multi-effect product has no hardware switches to follow
    // Position 0 would give true if it were read, so a state that stays false shows that the
    // refresh left the switch alone.
    host.bypass = 0;
    tab->refreshDipSwitchesFromModel();
    EXPECT_FALSE(tab->getBypassSwitch()->state);
}

TEST_F(ProductSettingsTest, NothingIsBuiltWhileNotConnected) {
    host.connected = false;
    // Switches, pedal and one toggle are all asked for, which leaves the missing connection as the
    // reason for the empty tab.
    editorHost.hasDipSwitches = editorHost.hasExpressionPedal = true;
    host.status = {{"Boost", "onoff", "Boost", {}, false}};
    auto tab = make();
    EXPECT_EQ(tab->getBypassSwitch(), nullptr);
    EXPECT_TRUE(tab->getToggles().isEmpty());
    EXPECT_EQ(tab->getCalibrateButton(), nullptr);
}

TEST_F(ProductSettingsTest, StatusTogglesFollowTheirControlTypesAndClicks) {
    editorHost.hasDipSwitches = true;
    // "dip" and "onoff" get a switch, while "knob" keeps its place in the list without one, so
    // positions in toggles stay equal to those in status.
    host.status = {{"Mode", "dip", "Stereo", "Mono", true},
                   {"Level", "knob", "Level", {}, false},
                   {"Boost", "onoff", "Boost", {}, false}};
    auto tab = make();
    const auto& toggles = tab->getToggles();
    ASSERT_EQ(toggles.size(), 3);
    EXPECT_TRUE(toggles[0]->isDipSwitch);
    EXPECT_TRUE(toggles[0]->getComponent()->isOn);
    EXPECT_EQ(toggles[1]->getComponent(), nullptr);
    EXPECT_EQ(toggles[1]->getCommandId(), -1);
    EXPECT_TRUE(toggles[2]->isOnOff);
    // The toggle without a switch takes no room.
    EXPECT_EQ(toggles[0]->getComponent()->getBounds(), juce::Rectangle<int>(32, 195, 571, 120));
    // The two hardware switches come first, so the toggles start at 3 + 2 * 96 = 195 and the next
    // follows at 195 + 96 = 291. Had the knob kept a slot, this one would be at 387.
    EXPECT_EQ(toggles[2]->getComponent()->getBounds(), juce::Rectangle<int>(32, 291, 571, 120));

    tab->handleCommandMessage(toggles[2]->getCommandId());
    // The recorded number is 2, the position in status with the knob counted, and not 1 as among
    // the visible switches.
    EXPECT_EQ(host.toggled, (std::vector<std::pair<int, juce::String>>{{2, "Boost"}}));
    // A click flips the switch at once, although the fake's status still says off.
    EXPECT_TRUE(toggles[2]->getComponent()->isOn);
    tab->handleCommandMessage(-1);  // never matches the toggle without a switch
    EXPECT_EQ(host.toggled.size(), 1u);

    // The model did not take the toggle: the next refresh shows its state again.
    tab->refreshTogglesFromModel();
    EXPECT_FALSE(toggles[2]->getComponent()->isOn);
    // The "dip" toggle follows the model in the same way, with no click involved.
    host.status[0].on = false;
    tab->refreshTogglesFromModel();
    EXPECT_FALSE(toggles[0]->getComponent()->isOn);
}

TEST_F(ProductSettingsTest, CalibrateButtonIsEnabledOnlyWithAPedalPlugged) {
    editorHost.hasExpressionPedal = true;
    // With sense at 0 the button still exists, but it is disabled and drawn in grey.
    host.sense = 0;
    auto tab = make();
    auto* button = tab->getCalibrateButton();
    ASSERT_NE(button, nullptr);
    // No switches come before the button here, so its top is 3 + 19 = 22.
    EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(32, 22, 317, 60));
    EXPECT_FALSE(button->isEnabled());
    // Looks at every third pixel in both directions and compares the three colour channels. Pixels
    // with an alpha of 200 or less are passed over, so faint edges do not decide the result.
    auto isGrey = [](const juce::Image& image) {
        for (int y = 0; y < image.getHeight(); y += 3)
            for (int x = 0; x < image.getWidth(); x += 3) {
                const auto c = image.getPixelAt(x, y);
                if (c.getAlpha() > 200 && (c.getRed() != c.getGreen() || c.getGreen() != c.getBlue()))
                    return false;
            }
        return true;
    };
    EXPECT_TRUE(isGrey(button->getImage()));
    host.sense = 1;
    tab->refreshExpressionPedalState();
    EXPECT_TRUE(button->isEnabled());
    // The picture has to change along with the enabled state, so one refresh must renew both.
    EXPECT_FALSE(isGrey(button->getImage()));
    // triggerClick posts the click as a message instead of running it, so the request is counted
    // once deliverMessages has worked through the queue.
    button->triggerClick();
    deliverMessages();
    EXPECT_EQ(host.calibrateRequests, 1);
}

TEST_F(ProductSettingsTest, CommandProtocolSettingsNeedTwoCaptionsAndAKnownValue) {
    // Settings are looked up by the pair of group name and key, and 1 is the value that shows as
    // on.
    editorHost.settings[{"Board", "OnOffTuner"}] = 1;
    editorHost.settings[{"Board", "OnOffOdd"}] = 7;
    const auto tab = createProductSettingsTab(
        juce::JSON::parse(R"({"CommandProtocolSettingsToShow": [{"groupName": "Board", "key": "OnOffTuner"},
            {"groupName": "Board", "key": "Tempo"}, {"groupName": "", "key": "OnOffX"},
            {"groupName": "Board", "key": "OnOffOdd"}, {"groupName": "Board", "key": "OnOffMissing"}]})"),
        editorHost, host, ProductSettingsPages{});
    tab->setSize(635, 700);
    const auto& controls = tab->getCommandProtocolControls();
    ASSERT_EQ(controls.size(), 3);  // "Tempo" is not two-valued, the empty group is skipped
    EXPECT_TRUE(controls[0]->valueKnown);
    EXPECT_TRUE(controls[0]->getSwitch().isOn);
    // An odd or missing value still gets a control, marked as unknown, instead of being left out
    // like "Tempo".
    EXPECT_FALSE(controls[1]->valueKnown);  // 7 is neither value
    EXPECT_FALSE(controls[2]->valueKnown);  // no value at all
    EXPECT_EQ(controls[1]->getBounds(), juce::Rectangle<int>(32, 183, 571, 120));

    // The switch's own command id leads back to its setting, which host records as group name,
    // slash and key.
    tab->handleCommandMessage(controls[0]->getSwitch().commandId);
    EXPECT_EQ(host.sent, std::vector<juce::String>{"Board/OnOffTuner"});
}

TEST_F(ProductSettingsTest, LayoutReceivedAddsRowsInIdOrder) {
    host.multiEffect = true;
    auto tab = make();
    tab->applySettingsJson(kLayout);
    EXPECT_EQ(rowSummary(*tab), juce::StringArray({"Header 0 Global", "Control 1 MIDI channel", "Control 2 Tuner out",
                                                   "Header 3 Display"}));
    auto& channel = *tab->getRows()[1];
    // Drop-down ids are the value index plus one, because JUCE keeps id 0 for "nothing selected":
    // ValueIndex 1 gives id 2.
    EXPECT_EQ(channel.getDropDown().getSelectedId(), 2);
    EXPECT_EQ(channel.getCaptionLabel().getText(), "Channel");
    EXPECT_EQ(tab->getRows()[2]->getValues(), juce::StringArray({"Mute", "Thru"}));
    // The header above takes 30 pixels and the row itself 20.
    EXPECT_EQ(channel.getBounds(), juce::Rectangle<int>(0, 30, 635, 20));
    // 635 / 3 cut to a whole number is 211, and the box ends 2 short of the right edge: 635 - 2 -
    // 211 = 422.
    EXPECT_EQ(channel.getDropDown().getBounds(), juce::Rectangle<int>(422, 0, 211, 20));

    // A repeat no longer matches the ids; the next group continues the sequence.
    tab->applySettingsJson(kLayout);
    // After ids 0 to 3 the next one expected is 4. "Skipped" comes with 5 and is dropped together
    // with its control, while "Tempo" has 4 and is taken. "No values" and "No index" each lack a
    // property and do not use up id 5, so "Beyond" can still take it and "Below" follows with 6.
    tab->applySettingsJson(R"({"Command": "LayoutReceived", "Groups": [
        {"Name": "Skipped", "Id": 5, "Controls": [{"Name": "A", "Id": 6, "ValueIndex": 0, "Values": ["x"]}]},
        {"Name": "Tempo", "Id": 4, "Controls": [
            {"Name": "No values", "Id": 5, "ValueIndex": 0},
            {"Name": "No index", "Id": 5, "Values": ["x"]},
            {"Name": "Beyond", "Id": 5, "ValueIndex": 5, "Values": ["a", "b", "c"]},
            {"Name": "Below", "Id": 6, "ValueIndex": -4, "Values": ["a", "b"]}]}]})");
    EXPECT_EQ(rowSummary(*tab),
              juce::StringArray({"Header 0 Global", "Control 1 MIDI channel", "Control 2 Tuner out", "Header 3 Display",
                                 "Header 4 Tempo", "Control 5 Beyond", "Control 6 Below"}));
    // These rows exist although their index lies outside their values, 5 with three values and -4
    // with two, but the drop-downs stay empty.
    for (int i : {5, 6}) {
        EXPECT_EQ(tab->getRows()[i]->getDropDown().getNumItems(), 0);
        EXPECT_EQ(tab->getRows()[i]->getDropDown().getText(), "");
    }
}

TEST_F(ProductSettingsTest, LayoutIsIgnoredForOtherProductsAndBadText) {
    auto tab = make();
    // kLayout is valid and gives four rows on a multi-effect product; this test does not set
    // multiEffect.
    for (const auto* text : {kLayout, "", "not json", "[1, 2]", R"({"Command": "Other"})"})
        tab->applySettingsJson(text);
    EXPECT_TRUE(tab->getRows().isEmpty());
}

TEST_F(ProductSettingsTest, APageWithANumberTooLongToReadIsRefusedWhole) {
    host.multiEffect = true;
    auto tab = make();
    // The long number sits in the last group, yet the "Global" group before it gives no rows
    // either. Its 22 digits do not fit a 64-bit integer.
    tab->applySettingsJson(juce::String(kLayout).replace(R"("Id": 3)", R"("Id": 3, "Hue": 1234567890123456789012)"));
    EXPECT_TRUE(tab->getRows().isEmpty());
}

TEST_F(ProductSettingsTest, ValuesAndIndexChangesReachTheirRow) {
    host.multiEffect = true;
    auto tab = make();
    tab->applySettingsJson(kLayout);
    // The reference is kept across the messages below, so they must update this row in place and
    // not replace it.
    auto& channel = *tab->getRows()[1];
    struct Case {
        const char* json;
        int selectedId;
        int items;
    };
    // Cases build on each other, so their order matters: the row starts at id 2 of 3 items, and a
    // case that changes nothing repeats the numbers before it. 4294967296 is 2 to the power of 32
    // and would turn into index 0, thus id 1, if cut to 32 bits. Four values with index 9 leave
    // the two old items in the drop-down, so the index 3 that follows has no item to select.
    const Case cases[] = {
        {R"({"Command": "ValueIndexChanged", "Id": 1, "ValueIndex": 2})", 3, 3},
        {R"({"Command": "ValueIndexChanged", "Id": 1, "ValueIndex": 3})", 3, 3},           // 3 of 3: nothing
        {R"({"Command": "ValueIndexChanged", "Id": 1, "ValueIndex": -7})", 3, 3},          // below range: nothing
        {R"({"Command": "ValueIndexChanged", "Id": 1, "ValueIndex": 4294967296})", 3, 3},  // past an int: nothing
        {R"({"Command": "ValueIndexChanged", "Id": 2, "ValueIndex": 0})", 3, 3},           // another row
        {R"({"Command": "ValuesReceived", "Id": 1, "Values": ["a", "b"], "ValueIndex": 0})", 1, 2},
        {R"({"Command": "ValuesReceived", "Id": 1, "ValueIndex": 1})", 1, 2},  // no values: ignored
        {R"({"Command": "ValuesReceived", "Id": 1, "Values": ["a", "b", "c", "d"], "ValueIndex": 9})", 1, 2},
        {R"({"Command": "ValueIndexChanged", "Id": 1, "ValueIndex": 3})", 1, 2},  // stored, never shown
    };
    for (const auto& c : cases) {
        tab->applySettingsJson(c.json);
        EXPECT_EQ(channel.getDropDown().getSelectedId(), c.selectedId) << c.json;
        EXPECT_EQ(channel.getDropDown().getNumItems(), c.items) << c.json;
    }
}

TEST_F(ProductSettingsTest, ANewTabGetsThePagesSentBefore) {
    host.multiEffect = true;
    ProductSettingsPages pages;
    // The layout has to be recorded before the change that refers to its id 1. Alone it would
    // select id 2; the new tab must open with id 1, from the later index 0.
    pages.record(kLayout);
    pages.record(R"({"Command": "ValueIndexChanged", "Id": 1, "ValueIndex": 0})");
    const auto tab = createProductSettingsTab({}, editorHost, host, pages);
    ASSERT_EQ(tab->getRows().size(), 4);
    EXPECT_EQ(tab->getRows()[1]->getDropDown().getSelectedId(), 1);
}

TEST_F(ProductSettingsTest, Screenshot) {
    editorHost.hasDipSwitches = editorHost.hasExpressionPedal = true;
    host.bypass = 1;
    host.sense = 1;
    host.status = {{"Mode", "dip", "Stereo", "Mono", true}, {"Boost", "onoff", "Boost", {}, true}};
    editorHost.settings[{"Board", "OnOffTuner"}] = 0;
    auto tab = createProductSettingsTab(
        juce::JSON::parse(R"({"CommandProtocolSettingsToShow": [{"groupName": "Board", "key": "OnOffTuner"}]})"),
        editorHost, host, ProductSettingsPages{});
    tab->setSize(635, 720);
    // Switches, button and settings follow one another without overlapping.
    EXPECT_EQ(tab->getCalibrateButton()->getY(), 3 + 4 * 96 + 19);
    // Two hardware switches and two toggles put the button at 406; being 60 high it ends at 466,
    // so the first setting starts at 485.
    EXPECT_EQ(tab->getCommandProtocolControls()[0]->getY(), tab->getCalibrateButton()->getBottom() + 19);
    deliverMessages();
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*tab, palette::dark), "editor-product-settings.png"));

    host.multiEffect = true;
    // Both fakes are declared before pagesTab, which is built on them, so they are destroyed after
    // it.
    FakeProductSettingsHost multi;
    multi.multiEffect = true;
    FakeEditorHost plain;
    ProductSettings pagesTab(plain, multi);
    pagesTab.setSize(635, 200);
    pagesTab.applySettingsJson(kLayout);
    deliverMessages();
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(pagesTab, palette::dark), "editor-product-settings-pages.png"));
}

}  // namespace
}  // namespace ui::editor
