/*
 * Runs the editor's tab factory against a live core and a simulated pedalboard. Each test
 * describes a tab by its type string, asks the factory for it, and checks the concrete component
 * that comes back, or null for a type that the method called does not handle. Data that arrives
 * before a tab exists, such as settings pages or a status text, must be kept and shown by the tab
 * made later. The tabs borrow the core and the editor host, so both have to outlive them.
 */
#include "ApplicationCoreFixture.h"
#include "app/EditorTabs.h"
#include "developer/ZaziredAriveLogComponent.h"
#include "developer/ZaziredAriveUsageLogComponent.h"
#include "ui/editor/EditorLayoutModel.h"
#include "simulation/SimulatedPedalboardDevice.h"
#include "ui/editor/AppModelEditorHost.h"
#include "ui/editor/ExprPedalMappingsWindow.h"
#include "ui/editor/GainResponseCurvesWindow.h"
#include "ui/editor/ProductSettings.h"
#include "ui/editor/WaveformWindow.h"

#include <gtest/gtest.h>

namespace {

// One group with two controls, as raw JSON; the row count expected of the settings tab follows
// from it.
constexpr const char* kLayout = R"({"Command": "LayoutReceived", "Groups": [
    {"Name": "Global", "Id": 0, "Controls": [
        {"Name": "MIDI channel", "Id": 1, "ValueIndex": 1, "Values": ["1", "2", "3"]},
        {"Name": "Tuner out", "Id": 2, "ValueIndex": 0, "Values": ["Mute", "Thru"]}]}]})";

// The application's editor tabs over a core with a simulated pedalboard
// that describes its settings pages itself.
class EditorTabsTest : public ApplicationCoreFixture {
protected:
    // The order matters: the host needs the model and the tabs need the core, so both are built
    // only after the core has started and reported the device ready.
    void SetUp() override {
        ASSERT_TRUE(pedalboard.isReady());
        pedalboard.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
        editorHost = std::make_unique<ui::editor::AppModelEditorHost>(*appModel);
        tabs = std::make_unique<app::EditorTabs>(*core, *editorHost);
    }

    // The tabs hold a reference to the core and go first. The core belongs to the base class and
    // would otherwise be destroyed after this class's members, so it is released here while the
    // pedalboard and the JUCE initialiser still exist.
    void TearDown() override {
        tabs.reset();
        core.reset();
    }

    // The returned var takes a reference-counted hold on the new object, so nothing has to delete
    // it.
    static juce::var tabOfType(const juce::String& type) {
        auto* tab = new juce::DynamicObject();
        tab->setProperty("Tab type", type);
        tab->setProperty("Tab name", "TAB");
        return juce::var(tab);
    }

    // Declared before the host and the tabs, so it is destroyed after them: JUCE components need
    // it alive.
    juce::ScopedJuceInitialiser_GUI gui;
    simulation::SimulatedPedalboardDevice pedalboard{ports, "Palisade V1", 258};
    std::unique_ptr<ui::editor::AppModelEditorHost> editorHost;
    std::unique_ptr<app::EditorTabs> tabs;
};

TEST_F(EditorTabsTest, EachSpecialTabTypeGetsItsWindow) {
    auto waveform = tabs->createSpecialTab(tabOfType("Special tab: waveform"));
    EXPECT_NE(dynamic_cast<ui::editor::WaveformWindow*>(waveform.get()), nullptr);
    auto mappings = tabs->createSpecialTab(tabOfType("Special tab: expression pedal mappings"));
    EXPECT_NE(dynamic_cast<ui::editor::ExprPedalMappingsWindow*>(mappings.get()), nullptr);
    auto gain = tabs->createSpecialTab(tabOfType("Special tab: compressor gainresponse"));
    EXPECT_NE(dynamic_cast<ui::editor::GainResponseCurvesWindow*>(gain.get()), nullptr);
    // An unrecognised type yields null, not a placeholder window.
    EXPECT_EQ(tabs->createSpecialTab(tabOfType("Special tab: unknown")), nullptr);
}

TEST_F(EditorTabsTest, ASettingsTabMadeLaterShowsThePagesThePedalSent) {
    // Recorded before the tab exists, so its rows can only come from the kept pages.
    tabs->getSettingsPages().record(kLayout);
    auto made = tabs->createProductSettings(tabOfType("Product settings"));
    auto* settings = dynamic_cast<ui::editor::ProductSettings*>(made.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getRows().size(), 3);  // the group's header and its two settings
}

TEST_F(EditorTabsTest, TheSettingsHostReadsWhatThePedalReported) {
    app::AppProductSettingsHost host(*core);
    EXPECT_TRUE(host.isConnected());
    EXPECT_TRUE(host.isMultiEffectProductConnected());
    // The two switches get different values, so a host that swapped bypass and kill dry would
    // fail.
    appModel->getSwitchState().setDipSwitchValues(1, 0);
    appModel->getSwitchState().setExpressionPedalSense(1);
    EXPECT_EQ(host.getBypassDipSwitch(), 1);
    EXPECT_EQ(host.getKillDryDipSwitch(), 0);
    EXPECT_EQ(host.getExpressionPedalSense(), 1);
    EXPECT_EQ(host.getStatusParameterCount(), appModel->getProductStates().getStatusParameterCount());
}

TEST_F(EditorTabsTest, EveryDeveloperTabTypeGetsItsView) {
    // Walks the layout model's own table, so a type added there without a view fails here under
    // its name.
    for (const auto& tab : ui::editor::EditorLayoutModel::kDeveloperTabs)
        EXPECT_NE(tabs->createDeveloperTab(tabOfType(tab.type)), nullptr) << tab.type;
    // The component lives only until this expression ends; the cast pointer is compared with null
    // and not kept.
    EXPECT_NE(dynamic_cast<developer::ZaziredAriveLogComponent*>(tabs->createDeveloperTab(tabOfType("Log")).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<developer::ZaziredAriveUsageLogComponent*>(tabs->createDeveloperTab(tabOfType("Usage Log")).get()),
        nullptr);
    // The cloud tab has no view; other types are not developer tabs.
    EXPECT_EQ(tabs->createDeveloperTab(tabOfType("Cloud API")), nullptr);
    EXPECT_EQ(tabs->createDeveloperTab(tabOfType("Parameters")), nullptr);
}

TEST_F(EditorTabsTest, TheDeveloperTextsReachTheTabsOfTheCurrentPage) {
    tabs->showHardwareStatusText("Knob 1: 512\n\n");
    auto made = tabs->createDeveloperTab(tabOfType("Hardware Status"));
    // Borrowed from made, and valid only until made is reset below.
    auto* status = dynamic_cast<developer::ZaziredAriveHardwareStatusComponent*>(made.get());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getText(), "Knob 1: 512\n\n");  // a tab made later shows the last report
    tabs->showHardwareStatusText("Knob 1: 600\n\n");
    EXPECT_EQ(status->getText(), "Knob 1: 600\n\n");

    auto traceTab = tabs->createDeveloperTab(tabOfType("Trace"));
    auto optionsTab = tabs->createDeveloperTab(tabOfType("Options"));
    auto* trace = dynamic_cast<developer::ZaziredAriveTraceComponent*>(traceTab.get());
    auto* options = dynamic_cast<developer::ZaziredAriveOptionsComponent*>(optionsTab.get());
    ASSERT_NE(trace, nullptr);
    ASSERT_NE(options, nullptr);
    // One call must reach both open tabs, since each shows the log text.
    tabs->appendDeveloperLogText("line one\n");
    EXPECT_EQ(trace->getText(), "line one\n");
    EXPECT_EQ(options->getText(), "line one\n");

    // The page deleted its tabs: the texts go nowhere, and nothing breaks.
    made.reset();
    traceTab.reset();
    optionsTab.reset();
    // From here status, trace and options dangle and must not be read. The calls check that the
    // tabs object does not still write to the deleted components.
    tabs->showHardwareStatusText("Knob 1: 700\n\n");
    tabs->appendDeveloperLogText("line two\n");
}

}  // namespace
