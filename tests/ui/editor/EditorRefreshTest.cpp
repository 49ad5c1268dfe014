/*
 * Runs the whole editor over a real application model and checks what each refresh call changes on
 * the page. A test opens a product, which makes the page through the tab factory, then changes the
 * model or a fake host behind the page's back, calls one refresh method and reads the views.
 * Between the change and the refresh the page is meant to be out of date. Views belong to the
 * current page, so a reference to one must be fetched again after the page is remade.
 */
#include "ui/editor/AppModelEditorHost.h"
#include "ui/editor/AppModelModifierModel.h"
#include "ui/editor/Editor.h"
#include "ui/editor/ExprPedalMappingsWindow.h"
#include "ui/editor/GainResponseCurvesWindow.h"
#include "ui/editor/ModifierView.h"
#include "ui/editor/ParameterControlComponentSlider.h"
#include "ui/editor/ProductSettings.h"
#include "ui/editor/ProductSettingsPages.h"
#include "ui/editor/WaveformWindow.h"

#include "model/AppController.h"
#include "model/PresetImage.h"

#include "model/AppModelFixture.h"
#include "EditorFixture.h"
#include "pedal/RecordingEventSink.h"
#include "ui/FakeProductSettingsHost.h"

namespace ui::editor::testing {
namespace {

// The tabs as the application makes them: modifier views over the model, the
// special windows over its LFO values and gain curves, the product settings
// over a fake pedal. Every special entry can be made a mappings window
// instead, for products without such an entry.
class RefreshTabFactory : public EditorTabFactoryIf {
public:
    // Keeps references to the models and hosts, which must therefore outlive the factory and the
    // tabs it makes.
    RefreshTabFactory(model::AppModel& model, EditorHostIf& editorHost, ProductSettingsHostIf& settingsHost)
        : appModel(model), modifiers(model), settingsEditorHost(editorHost), settings(settingsHost) {}

    std::unique_ptr<juce::Component> createSpecialTab(const juce::var& tab) override {
        const auto type = tab["Tab type"].toString();
        // The flag is tested before the types below, so that it also replaces a waveform or gain
        // response tab.
        if (mappingsForEverySpecialTab || type == EditorLayoutModel::kExpressionPedalMappingsTab)
            return std::make_unique<ExprPedalMappingsWindow>();
        if (type == EditorLayoutModel::kWaveformTab)
            return std::make_unique<WaveformWindow>(appModel.getTremoloLfoValues(), false);
        if (type == EditorLayoutModel::kGainResponseTab)
            return std::make_unique<GainResponseCurvesWindow>(appModel.getGainCurves());
        // A special type with no window here gives no component.
        return nullptr;
    }
    std::unique_ptr<juce::Component> createModifierView(const juce::var& tab) override {
        return ModifierView::fromDescription(tab, modifiers);
    }
    std::unique_ptr<juce::Component> createProductSettings(const juce::var& tab) override {
        return createProductSettingsTab(tab, settingsEditorHost, settings, pages);
    }

    // Read while tabs are being made, so a test has to set it before open().
    bool mappingsForEverySpecialTab = false;

private:
    model::AppModel& appModel;
    AppModelModifierModel modifiers;
    EditorHostIf& settingsEditorHost;
    ProductSettingsHostIf& settings;
    ProductSettingsPages pages;
};

// The editor of the application's model with all kinds of tabs.
class EditorRefreshTest : public AppModelFixture {
protected:
    // Connects the product and makes its page. The order matters: the layout is rebuilt from the
    // product states, and the content is then made from the new layout. The width is a parameter
    // because the page depends on it.
    Editor& open(uint16_t product, int width = 1279) {
        appModel->setConnectedProduct(true, product);
        appModel->getProductStates().connectProduct(product);
        layout.rebuild();
        editor.setSize(width, 900);
        editor.recreateContent();
        // EXPECT is used because a fatal ASSERT can't stand in a function that returns a value.
        EXPECT_NE(editor.getContent(), nullptr);
        return editor;
    }
    // The page made again for the SonoCraft loaded now, as the application
    // makes it each time the editor is opened.
    void reopen() {
        layout.rebuild();
        editor.recreateContent();
    }
    EditorContent& page() { return *editor.getContent(); }
    // Only for pages with a mapping tab, since the result is dereferenced at once. The reference
    // ends with the page, so tests that call reopen() or change the width ask for it again.
    ModifierView& mappingView() { return *dynamic_cast<ModifierView*>(page().findMappingModifierView()); }
    // Stores a curve that is zero except for byte 3. That byte holds index + 1 and comes back as
    // the first value of the curve, so the three curves can be told apart.
    void storeGainCurve(int index) {
        std::array<uint8_t, model::GainCurveStore::kByteCount> bytes{};
        bytes[3] = static_cast<uint8_t>(index + 1);
        appModel->getGainCurves().setGainCurve(bytes.data(), bytes.size(), index);
    }
    // Packs 48 points into the first 96 bytes of a report, high byte first: 900 is 0x0384 and
    // becomes 0x03, 0x84. The points form three blocks of 16, one for each footswitch A, B and C.
    void storeMappingCurves(const std::array<int16_t, 48>& points) {
        std::array<uint8_t, model::PedalSwitchState::kCurveReportSize> report{};
        for (size_t i = 0; i < points.size(); ++i) {
            report[2 * i] = static_cast<uint8_t>(static_cast<uint16_t>(points[i]) >> 8);
            report[2 * i + 1] = static_cast<uint8_t>(points[i] & 0xff);
        }
        appModel->getSwitchState().setExpressionPedalMappingCurves(report.data(), report.size());
    }

    // The members are built in this order and destroyed in reverse. JUCE has to be up before the
    // components and go down after them, and the editor comes last because it refers to the model,
    // the layout, the timers and the tab factory.
    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<model::AppModel> appModel = start();
    AppModelEditorHost host{*appModel};
    EditorModel editorModel{appModel->getProductStates(), host};
    EditorLayoutModel layout{editorModel};
    AppModelModifierModel modifiers{*appModel};
    // The settings tab asks this fake, while the editor and the layout ask the host over the
    // application model. Flags set here change what the settings tab shows, not which tabs the
    // layout describes.
    FakeEditorHost settingsEditorHost;
    FakeProductSettingsHost settingsHost;
    RefreshTabFactory tabs{*appModel, settingsEditorHost, settingsHost};
    ManualTimers timers;
    Editor editor{editorModel, layout, timers.factory(), &tabs};
};

// Nothing here makes the content, so each call meets an editor without a page. None of them may
// fail, and none may create one.
TEST_F(EditorRefreshTest, WithoutAPageEveryRefreshDoesNothing) {
    editor.refreshFromModel();
    editor.refreshSpecialWindows();
    editor.showPotentiometerPositions();
    editor.refreshToggles();
    editor.refreshDipSwitches();
    editor.refreshExpressionPedalState();
    editor.applyProductSettingsJson(R"({"Command": "LayoutReceived", "Groups": []})");
    editor.showGainCurves();
    editor.showExpressionPedalMappings(appModel->getSwitchState());
    editor.setExpressionPedalPosition(512);
    EXPECT_EQ(editor.getContent(), nullptr);
}

// A live SonoCraft that changes one parameter passes only that control
// through its update: the other knobs start no animation.
TEST_F(EditorRefreshTest, ALiveSonocraftUpdatesOnlyTheChangedControls) {
    open(kMarlinDelay);
    juce::Array<ParameterControlComponentBase*> controls;
    for (auto* view : page().getParameterViews().getViews())
        controls.addArray(view->getControls());
    ASSERT_GE(controls.size(), 2);
    ParameterControlComponentBase* knob = nullptr;
    for (auto* control : controls)
        if (knob == nullptr && dynamic_cast<ParameterControlComponentSlider*>(control) != nullptr)
            knob = control;
    ASSERT_NE(knob, nullptr);
    auto& binding = knob->getBinding();
    // Goes to whichever end of the range the knob is not at, so the new value differs from the
    // cached one.
    const int other = binding.cachedValue == binding.minimum ? binding.maximum : binding.minimum;
    // Written to the product states directly: the control keeps its old cached value until the
    // refresh.
    appModel->getProductStates().setParameterValue(binding.section, binding.parameter, other);

    // Only the services made for the page's controls from here on count.
    const size_t before = timers.made.size();
    editor.refreshFromModel();
    EXPECT_EQ(binding.cachedValue, other);
    int animating = 0;
    // These are plain pointers to services owned by the components. The loop is valid only while
    // the page they belong to is alive, so the page must not be made again before it.
    for (auto* timer : timers.made)
        animating += timer->isRunning(ParameterControlComponentSlider::kAnimationTimer) ? 1 : 0;
    // Exactly one: zero would mean the changed knob was missed, and more would mean unchanged
    // knobs were updated too.
    EXPECT_EQ(animating, 1);
    // The refresh worked with the services that already existed and asked the factory for no new
    // ones.
    EXPECT_EQ(timers.made.size(), before);
}

// The pedal's live SonoCraft brings new curves and targets: every modifier
// view shows them with the point texts and range ends of the selected curve.
TEST_F(EditorRefreshTest, ALiveSonocraftReloadsTheModifierViews) {
    open(kPalisadeV1);
    auto& view = mappingView();
    const auto id = view.getSelectedModifierId();
    ASSERT_TRUE(id.isNotEmpty());
    modifiers.setModifierTargetParameter(id, 0, 2);
    const auto points = modifiers.getModifierCurvePoints(id);
    // Choosing a target changes the points in the model, and the view must not have them yet;
    // otherwise the checks after the refresh would prove nothing.
    ASSERT_NE(view.getCurvePoints(view.getSelectedModifierIndex()), points);

    editor.refreshFromModel();
    EXPECT_EQ(view.getCurvePoints(view.getSelectedModifierIndex()), points);
    // Item ids are one above target indices, because id 1 is taken by the empty choice: target 2
    // is item 3.
    EXPECT_EQ(view.getTargetBox(0).getSelectedId(), 3);
    EXPECT_EQ(view.getTargetBox(1).getSelectedId(), 1);  // no target: the "No selection" item
    EXPECT_EQ(view.getMaxLabel().getText(), modifiers.getModifierTargetMaximumText(id, 0));
    EXPECT_EQ(view.getMinLabel().getText(), modifiers.getModifierTargetMinimumText(id, 0));
    const auto texts = modifiers.getModifierCurvePointTexts(id, 0);
    ASSERT_EQ(view.getPointLabelCount(), texts.size());
    // The label shows the front part of the model's text, so it is compared as a prefix.
    EXPECT_TRUE(texts[0].startsWith(view.getPointValueLabel(0).getText())) << texts[0];
}

// A knob mapped in the MAPPING tab, the preset overwritten, left for another
// and opened again, or copied: every page made for it (a change of the page's
// width makes its views again too) shows the target in the first box, the
// others empty, and the point captions and range ends of the target's curve,
// read from the stored bytes, which load and build back to the same bytes.
TEST_F(EditorRefreshTest, APageOpenedOnAStoredMappingShowsItsTargetAndCaptions) {
    support::pedal::RecordingEventSink events;
    model::AppController controller(*appModel, events);
    open(kHalcyonMini);
    juce::String plainId;
    juce::String mappedId;
    // Both presets are saved from the same state, before any mapping exists. The plain one is
    // loaded later to clear the target from the page between checks.
    ASSERT_TRUE(controller.saveUserSonocraft("Plain", plainId).saved);
    ASSERT_TRUE(controller.saveUserSonocraft("Mapped", mappedId).saved);
    // The mapped preset has to be the edited one before the change, because the save below writes
    // to the preset being edited.
    ASSERT_TRUE(appModel->loadSonocraftForEditing(mappedId));
    reopen();

    // The target chosen in the first box; the box's command commits the curve.
    page().getTabs().setCurrentTabIndex(page().getTabs().getTabNames().indexOf("MAPPING"));
    auto& box = mappingView().getTargetBox(0);
    int mix = 0;
    // The item is found by its text, since its id depends on which parameters the product offers.
    // mix stays 0 if the text is missing, and id 1 is the empty choice, so only a value above 1 is
    // a real target.
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText(i) == "Chorus - Mix")
            mix = box.getItemId(i);
    ASSERT_GT(mix, 1);
    // The synchronous notification runs the box's listeners before the call returns, so the new
    // target is in place when the curve is committed next.
    box.setSelectedId(mix, juce::sendNotificationSync);
    EXPECT_GT(editor.commitModifierCurves(), 0);
    ASSERT_TRUE(controller.saveEditorChangesToCurrentSonocraft().saved);

    // The view is fetched inside the lambda on each call, because the page or its views have been
    // made again since the last one.
    const auto showsTheMapping = [&](const juce::String& when) {
        auto& view = mappingView();
        const auto id = view.getSelectedModifierId();
        EXPECT_EQ(view.getTargetBox(0).getText(), "Chorus - Mix") << when;
        for (const int k : {1, 2})
            EXPECT_EQ(view.getTargetBox(k).getSelectedId(), 1) << when << ": box " << k;
        const auto texts = modifiers.getModifierCurvePointTexts(id, 0);
        ASSERT_EQ(view.getPointLabelCount(), texts.size()) << when;
        for (int i = 0; i < texts.size(); ++i) {
            // Each text starts with an empty string, so the prefix check alone would accept a
            // blank label.
            EXPECT_TRUE(view.getPointValueLabel(i).getText().isNotEmpty()) << when << ": point " << i;
            EXPECT_TRUE(texts[i].startsWith(view.getPointValueLabel(i).getText())) << when << ": " << texts[i];
        }
        EXPECT_EQ(view.getMinLabel().getText(), modifiers.getModifierTargetMinimumText(id, 0)) << when;
        EXPECT_EQ(view.getMaxLabel().getText(), modifiers.getModifierTargetMaximumText(id, 0)) << when;
        EXPECT_NE(view.getMaxLabel().getText(), "Max") << when;
    };

    ASSERT_TRUE(appModel->loadSonocraftForEditing(plainId));
    reopen();
    // The plain preset shows no target, so a mapping seen after the next load comes from the
    // stored preset and not from the page before.
    EXPECT_EQ(mappingView().getTargetBox(0).getSelectedId(), 1);

    ASSERT_TRUE(appModel->loadSonocraftForEditing(mappedId));
    reopen();
    showsTheMapping("opened again");
    const auto stored = appModel->getStorage().getSonocraftById(mappedId);
    ASSERT_NE(stored, nullptr);
    // Builds the data again from the loaded slot, with the same version word and name, and
    // compares it with the stored bytes. Something lost or changed on loading would show up here.
    EXPECT_EQ(model::makeSonocraftDataBlock(*appModel->getProductStates().getCurrentSlotPresetModel(),
                                            appModel->getDeviceVersionWord(), "Mapped"),
              stored->data);
    // Only the width changes here. There is no reopen(), so the resize alone has to bring views
    // that show the mapping.
    editor.setSize(EditorContent::kWideLimit, 900);
    showsTheMapping("made again for a wide page");

    juce::String copyId;
    // The copy is made from the stored preset by its id. The plain preset is loaded before the
    // copy is, so the target has to come from the copy's own data.
    ASSERT_TRUE(controller.copySonocraft(mappedId, "Mapped copy", copyId).isStored());
    ASSERT_TRUE(appModel->loadSonocraftForEditing(plainId));
    reopen();
    ASSERT_TRUE(appModel->loadSonocraftForEditing(copyId));
    reopen();
    showsTheMapping("a copy");
}

// After a curve edit only the selected curve reaches the model, and the point
// texts follow the new values.
TEST_F(EditorRefreshTest, ACommittedCurveRefreshesThePointTexts) {
    open(kPalisadeV1);
    auto& view = mappingView();
    page().getTabs().setCurrentTabIndex(page().getTabs().getTabNames().indexOf("MAPPING"));
    const auto id = view.getSelectedModifierId();
    modifiers.setModifierTargetParameter(id, 0, 1);
    // Curve 1 gets a target too, so that it holds points of its own that a commit could wrongly
    // overwrite.
    modifiers.setModifierTargetParameter(id, 1, 1);
    editor.refreshFromModel();
    const auto before = modifiers.getModifierCurvePoints(id);
    const int n = modifiers.getModifierCurvePointCount(id);
    ASSERT_GE(n, 2);

    auto edited = view.getCurvePoints(view.getSelectedModifierIndex());
    // The points of the three curves lie one after another, n to a curve, so point k of curve c is
    // at c * n + k. Index 0 is the first point of curve 0 and index n the first of curve 1.
    edited.set(0, 0.0f);
    edited.set(n, 0.0f);  // curve 1, which is not selected
    // This changes the view only. The model keeps its points until the commit.
    view.setCurvePoints(id, edited);
    const auto oldText = view.getPointValueLabel(0).getText();
    EXPECT_GT(editor.commitModifierCurves(), 0);

    const auto after = modifiers.getModifierCurvePoints(id);
    EXPECT_FLOAT_EQ(after[0], 0.0f);
    // The view holds 0 at this index, but the curve was not selected, so the model has to keep the
    // value from before the edit.
    EXPECT_FLOAT_EQ(after[n], before[n]);
    const auto texts = modifiers.getModifierCurvePointTexts(id, 0);
    EXPECT_TRUE(texts[0].startsWith(view.getPointValueLabel(0).getText())) << texts[0];
    // The prefix check also passes for a label that did not change if the text stayed the same, so
    // the label is compared with its old text as well.
    EXPECT_NE(view.getPointValueLabel(0).getText(), oldText);
}

// Ten-bit readings shifted to seven bits over 127; each view's marker
// follows the input of its own active modifier only.
TEST_F(EditorRefreshTest, PotentiometerReadingsMoveTheMarkerOfTheActiveModifier) {
    open(kPalisadeV1, 1280);
    auto& view = mappingView();
    const auto id = view.getActiveModifierId();
    const int input = appModel->getProductStates().getCurrentSlotPresetModel()->getModifierHardwareInput(id);
    // The input is used as an index into the four knob readings below, so it has to lie between 0
    // and 3.
    ASSERT_TRUE(juce::isPositiveAndBelow(input, 4)) << id;
    struct Case {
        int16_t reading;
        float position;
    };
    // Dropping three bits gives 1023 >> 3 = 127 and 1016 >> 3 = 127, both the full position; 512
    // gives 64, 800 gives 100, and 7 gives 0. The steps are 8 readings wide.
    for (const auto& c : {Case{1023, 1.0f}, Case{1016, 1.0f}, Case{512, 64.0f / 127.0f}, Case{7, 0.0f}, Case{0, 0.0f},
                          Case{800, 100.0f / 127.0f}}) {
        // The other knobs stand at 300, which would give 37 / 127. No case expects that, so
        // following the wrong input fails in each one.
        std::array<int16_t, 4> knobs{300, 300, 300, 300};
        knobs[static_cast<size_t>(input)] = c.reading;
        appModel->getKnobInputMapping().storePotentiometerValues(
            device::PotentiometerValuesMessage(knobs[0], knobs[1], knobs[2], knobs[3], -1, -1));
        editor.showPotentiometerPositions();
        EXPECT_FLOAT_EQ(view.getCurveEditor()->getPosition(), c.position) << c.reading;
    }
}

// The waveform follows each reading, whichever modifier it belongs to.
TEST_F(EditorRefreshTest, PotentiometerReadingsRefreshTheWaveform) {
    open(kTrellis);
    auto* waveform = page().findTab<WaveformWindow>();
    ASSERT_NE(waveform, nullptr);
    ASSERT_FALSE(appModel->getProductStates().getCurrentSlotPresetModel()->getModifierNames().isEmpty());
    // No valid speed is negative, so a positive value afterwards shows that the refresh wrote to
    // the waveform again. The same mark is set before the second call, because both calls have to
    // do this on their own.
    waveform->getWaveform().lfo1.speed = -1.0f;  // not what the model holds
    editor.showPotentiometerPositions();
    EXPECT_GT(waveform->getWaveform().lfo1.speed, 0.0f);

    waveform->getWaveform().lfo1.speed = -1.0f;
    editor.refreshSpecialWindows();
    EXPECT_GT(waveform->getWaveform().lfo1.speed, 0.0f);
}

TEST_F(EditorRefreshTest, GainCurvesAreShownOnlyWhenTheModelHasAllThree) {
    open(kMonolith);
    auto* window = page().findTab<GainResponseCurvesWindow>();
    ASSERT_NE(window, nullptr);
    const auto& slots = window->getContent().gainGraph.getGrid().getSlots();
    // Two of three curves are stored first. Neither call may show a partial set, so even slot 0,
    // whose curve has arrived, stays absent until the third one is there.
    storeGainCurve(0);
    storeGainCurve(1);
    editor.showGainCurves();
    editor.refreshSpecialWindows();
    EXPECT_FALSE(slots[0].present);
    storeGainCurve(2);
    editor.showGainCurves();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(slots[static_cast<size_t>(i)].present) << i;
        // Slot i has to show curve i, which starts with i + 1. Curves put in each other's slots
        // would fail here.
        EXPECT_EQ(slots[static_cast<size_t>(i)].curve[0], i + 1) << i;
    }
}

TEST_F(EditorRefreshTest, MappingCurvesShowTheBlockOfTheFootswitchThatChangedLast) {
    // Set before open(), because the product has no mappings entry of its own and the factory
    // reads the flag while making the page.
    tabs.mappingsForEverySpecialTab = true;
    open(kTrellis);
    auto* window = page().findTab<ExprPedalMappingsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(editor.hasExpressionPedalMappingsWindow());
    const auto& graph = window->getContent().graph;

    // Nothing changed yet: nothing happens.
    editor.setExpressionPedalPosition(1023);
    editor.showExpressionPedalMappings(appModel->getSwitchState());
    EXPECT_EQ(graph.mappings[0].endValue, 0);
    EXPECT_EQ(graph.markerPosition(), 0.0f);

    std::array<int16_t, 48> points{};
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = static_cast<int16_t>(i);
    storeMappingCurves(points);  // every block changed: the last is C
    editor.showExpressionPedalMappings(appModel->getSwitchState());
    EXPECT_EQ(window->getContent().footswitchLabel.getText(), "Footswitch C");
    // Block C is points 32 to 47, four to a mapping: mapping 0 starts with point 32 and mapping 3
    // ends with point 47.
    EXPECT_EQ(graph.mappings[0].startPosition, 32);
    EXPECT_EQ(graph.mappings[3].endValue, 47);
    // No position has been sent since the 1023 above. It was kept while there was no mapping to
    // show and now puts the marker at the end.
    EXPECT_EQ(graph.markerPosition(), 1.0f);

    // Point 20 is in block B, points 16 to 31. It is the fifth point there and so the start of
    // mapping 1. The other blocks are sent again unchanged, and the window has to switch from C to
    // B.
    points[20] = 900;  // only block B
    storeMappingCurves(points);
    editor.showExpressionPedalMappings(appModel->getSwitchState());
    EXPECT_EQ(window->getContent().footswitchLabel.getText(), "Footswitch B");
    EXPECT_EQ(graph.mappings[1].startPosition, 900);
}

// The model still takes the report, but without a window to show it the calls must neither fail
// nor add a tab.
TEST_F(EditorRefreshTest, MappingCurvesWithoutAMappingsTabChangeNothing) {
    open(kTrellis);
    EXPECT_EQ(page().findTab<ExprPedalMappingsWindow>(), nullptr);
    EXPECT_FALSE(editor.hasExpressionPedalMappingsWindow());
    std::array<int16_t, 48> points{};
    points[0] = 5;
    storeMappingCurves(points);
    const auto before = page().getTabs().getTabNames();
    editor.showExpressionPedalMappings(appModel->getSwitchState());
    editor.setExpressionPedalPosition(100);
    EXPECT_EQ(page().getTabs().getTabNames(), before);
}

TEST_F(EditorRefreshTest, PedalReportsReachTheProductSettingsTab) {
    // The fake hosts are filled before open(), so that the settings tab is made with a toggle, the
    // bypass switch and the calibrate button that the checks use.
    settingsEditorHost.hasDipSwitches = settingsEditorHost.hasExpressionPedal = true;
    settingsHost.status = {{"Boost", "onoff", "Boost", {}, false}};
    settingsHost.sense = 0;
    open(kPalisadeV1);
    auto* settings = page().findTab<ProductSettings>();
    ASSERT_NE(settings, nullptr);

    // The host is changed first and the tab told afterwards. The switch shows the opposite of the
    // value: bypass 1 gives state false.
    settingsHost.bypass = 1;
    editor.refreshDipSwitches();
    EXPECT_FALSE(settings->getBypassSwitch()->state);

    settingsHost.status[0].on = true;
    editor.refreshToggles();
    EXPECT_TRUE(settings->getToggles()[0]->getComponent()->isOn);

    ASSERT_NE(settings->getCalibrateButton(), nullptr);
    // With sense 0 the button exists but can't be pressed. The refresh after sense becomes 1
    // enables that same button.
    EXPECT_FALSE(settings->getCalibrateButton()->isEnabled());
    settingsHost.sense = 1;
    editor.refreshExpressionPedalState();
    EXPECT_TRUE(settings->getCalibrateButton()->isEnabled());

    settingsHost.multiEffect = true;
    // The layout arrives as one JSON message. Each group gives a header row and each control in it
    // a row of its own, so one group with two controls makes 1 + 2 = 3 rows.
    editor.applyProductSettingsJson(R"({"Command": "LayoutReceived", "Groups": [
        {"Name": "Global", "Id": 0, "Controls": [
            {"Name": "MIDI channel", "Id": 1, "ValueIndex": 1, "Values": ["1", "2", "3"]},
            {"Name": "Tuner out", "Id": 2, "ValueIndex": 0, "Values": ["Mute", "Thru"]}]}]})");
    EXPECT_EQ(settings->getRows().size(), 3);  // the header and two rows
}

}  // namespace
}  // namespace ui::editor::testing
