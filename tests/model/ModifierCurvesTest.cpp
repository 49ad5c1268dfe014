/*
 * Checks the curves that link knobs to parameters, the tremolo values derived from named
 * parameters, and a store of gain curves. The curve tests assign a target to a modifier row, set
 * the row's points, and then read, edit or apply the curve. The tremolo tests set raw parameters
 * by name and read them back as converted values for each LFO. Both groups use the product list of
 * a shared fixture, so what they see depends on the product connected last, while the gain curve
 * store works alone.
 */
#include "model/ModifierCurves.h"

#include "catalogue/effects/ParameterTableFormats.h"
#include "model/GainCurveStore.h"
#include "model/TremoloLfoValues.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using namespace model::testing;

// The knobs of a chorus, with section 1 parameter 1 given the range 0 to 100.
class ModifierCurvesTest : public ProductStatesFixture {
protected:
    void SetUp() override {
        slot = &connect(kHalcyonChorus);
        slot->getCurrentEffectSection(1)->parameters.getReference(1).definition = &range;
        names = slot->getModifierNames();
        ASSERT_GE(names.size(), 2);
        // Ordinal of section 1 parameter 1: the exposed parameters before it, plus one.
        ASSERT_TRUE(slot->isParameterVisible(1, 1));
        ordinal = 1;
        // Ordinals count visible parameters only and start at 1. With three visible in section 0
        // and one before the target in section 1, the result is 1 + 3 + 1 = 5.
        for (int p = 0; p < slot->getSectionParameterCount(0); ++p)
            ordinal += slot->isParameterVisible(0, p) ? 1 : 0;
        ordinal += slot->isParameterVisible(1, 0) ? 1 : 0;
    }

    // Points row `row` of modifier n at section 1 parameter 1 with a rising straight curve.
    void target(int n, int row) {
        targets.setModifierTargetParameter(names[n], row, ordinal);
        const int points = slot->modifiers.getReference(n).curvePointCount;
        // Five points get 0, 25, 50, 75 and 100, so a knob position from 0 to 1 corresponds to the
        // same fraction of the range.
        for (int j = 0; j < points; ++j)
            targets.setModifierCurvePoint(names[n], row, j, 100 * j / (points - 1));
    }

    ModifierModel& modifierNamed(const juce::String& name) { return *slot->findModifier(name); }

    const EffectParameterDefinition range =
        catalogue::effects::tables::number("Amount", 1, 0, 100, catalogue::effects::tables::kNumber);
    SlotPresetModel* slot = nullptr;
    juce::StringArray names;
    int ordinal = 0;
    ModifierTargets targets{list};
    ModifierCurves curves{list, targets};
};

TEST_F(ModifierCurvesTest, EvaluatesTheCurveOnAGrid) {
    ModifierModel twoPoints;
    twoPoints.name = "Two points";
    twoPoints.curvePointCount = 2;
    // A row holds two leading entries and then its points, so two points need four entries.
    twoPoints.entriesPerRow = 4;
    twoPoints.targetRowCount = 1;
    twoPoints.resetValues();
    slot->addModifier(twoPoints);
    targets.setModifierTargetParameter("Two points", 0, ordinal);
    targets.setModifierCurvePoint("Two points", 0, 0, 0);
    targets.setModifierCurvePoint("Two points", 0, 1, 100);

    // The result is a height measured from the top: a quarter of the way along, the curve is at 25
    // of 100, which gives 10000 - 2500 = 7500.
    EXPECT_FLOAT_EQ(curves.evaluateModifierCurve(2500.0f, 10000, 10000, "Two points", 0), 7500.0f);
    EXPECT_FLOAT_EQ(curves.evaluateModifierCurve(0.0f, 10000, 10000, "Two points", 0), 10000.0f);
    EXPECT_FLOAT_EQ(curves.evaluateModifierCurve(10000.0f, 10000, 10000, "Two points", 0), 0.0f);
    // Just past the right edge the result is 0, the same as at the edge itself, so 0 alone does
    // not show that the position was outside.
    EXPECT_FLOAT_EQ(curves.evaluateModifierCurve(10001.0f, 10000, 10000, "Two points", 0), 0.0f);
    // A width of zero gives 0, where the same position on a real grid gives 10000.
    EXPECT_FLOAT_EQ(curves.evaluateModifierCurve(0.0f, 0, 10000, "Two points", 0), 0.0f);

    // Five points on a grid narrower than its four segments.
    target(0, 0);
    // In whole numbers 3 / 4 is 0, which would leave a segment without width; the result is 0.
    EXPECT_FLOAT_EQ(curves.evaluateModifierCurve(1.0f, 3, 10000, names[0], 0), 0.0f);
    EXPECT_FLOAT_EQ(curves.evaluateModifierCurve(5000.0f, 10000, 10000, names[0], 0), 5000.0f);
}

TEST_F(ModifierCurvesTest, SettingOnePointLeavesEveryOtherValue) {
    target(0, 0);
    auto& knob = modifierNamed(names[0]);
    const int rowLength = knob.entriesPerRow;
    knob.values.getReference(rowLength + 2).value = 42;  // a point of the unassigned row 1, as a load left it
    // The fraction is scaled to the target's range: 0.5 of 0 to 100 is stored as 50. Point 1 sits
    // at index 3, after the two leading entries, and held 25 before.
    curves.setModifierCurvePoint(names[0], 0, 1, 0.5f);
    EXPECT_EQ(knob.values.getReference(3).value, 50);
    EXPECT_EQ(knob.values.getReference(rowLength + 2).value, 42);
    EXPECT_FLOAT_EQ(curves.getModifierRangeValue(names[0], 0, 1), 0.5f);

    curves.setModifierCurvePoint(names[0], 1, 0, 0.5f);  // unassigned row
    // Editing a point of a row without a target stores -1, which replaces the 42 left there.
    EXPECT_EQ(knob.values.getReference(rowLength + 2).value, -1);

    curves.setModifierRangeFromText(names[0], 0, 2, "77");
    EXPECT_EQ(knob.values.getReference(4).value, 77);
    // Text that is not a number is ignored, and so is an edit to the unassigned row, as far as
    // this point goes: 77 stays.
    curves.setModifierRangeFromText(names[0], 0, 2, "none");
    curves.setModifierRangeFromText(names[0], 1, 2, "12");
    EXPECT_EQ(knob.values.getReference(4).value, 77);
}

TEST_F(ModifierCurvesTest, LinksLeadFromParametersToTheirRows) {
    target(1, 0);
    target(1, 1);
    // Row 0 still runs from 0 to 1, so giving row 1 other ends shows which of the two rows the
    // extremes come from.
    curves.setModifierCurvePoint(names[1], 1, 0, 0.25f);
    curves.setModifierCurvePoint(names[1], 1, 4, 0.75f);

    const auto links = curves.getModifierLinks();
    // There is one link for each assigned row, even when both rows lead to the same parameter.
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].modifierName, names[1]);
    EXPECT_EQ(links[0].section, 1);
    EXPECT_EQ(links[0].position, 1);
    EXPECT_EQ(curves.getModifierRowForParameter(1, 1), 1);
    // A parameter without a link also gives row 0, so this result does not prove that a link
    // exists.
    EXPECT_EQ(curves.getModifierRowForParameter(0, 0), 0);
    // Both rows drive the parameter; the last one gives the extremes.
    EXPECT_FLOAT_EQ(curves.getModifierCurveMinimum(1, 1, names[1]), 0.25f);
    EXPECT_FLOAT_EQ(curves.getModifierCurveMaximum(1, 1, names[1]), 0.75f);
    EXPECT_FLOAT_EQ(curves.getModifierCurveMaximum(1, 1, names[0]), 0.0f);
}

TEST_F(ModifierCurvesTest, AppliesAndSharesTargets) {
    target(0, 0);
    // A different row of the second knob points at the same parameter, so sharing goes by target
    // and not by row number. The knob asked about is left out of its own list.
    target(1, 2);
    EXPECT_EQ(curves.getModifiersSharingTargets(names[0]), juce::StringArray({names[1]}));
    EXPECT_TRUE(curves.getModifiersSharingTargets(names[2]).isEmpty());

    const auto pairs = curves.applyModifierAt(names[0], 0.5f);
    // The result is a flat list of section and position, here one pair for the single assigned
    // row.
    EXPECT_EQ(pairs, juce::Array<int>({1, 1}));
    EXPECT_EQ(slot->getParameterValue(1, 1), 50);
    curves.applyModifierAt(names[0], 1.0f);
    EXPECT_EQ(slot->getParameterValue(1, 1), 100);
    curves.applyModifierAt(names[0], 0.0f);
    EXPECT_EQ(slot->getParameterValue(1, 1), 0);
    EXPECT_TRUE(curves.applyModifierAt(names[2], 0.5f).isEmpty());
}

TEST_F(ModifierCurvesTest, NamesAndCaptions) {
    EXPECT_EQ(curves.getModifierCount(), names.size());
    EXPECT_EQ(curves.getModifierName(0, 0), names[0]);
    // Indices outside the lists give an empty name, for the modifier and for the slot or effect
    // position alike.
    EXPECT_EQ(curves.getModifierName(0, 99), "");
    EXPECT_EQ(curves.getModifierName(-1, 0), "");
    EXPECT_EQ(curves.getModifierCurvePointCount(names[0]), slot->modifiers.getReference(0).curvePointCount);

    connect(kMarlinDelay);
    EXPECT_EQ(curves.getModifierKnobName(0), "Time");
    EXPECT_EQ(curves.getModifierKnobName(99), "");
    connect(kPalisade);
    EXPECT_EQ(curves.getModifierKnobName(0), "Delay");  // the current effect's caption
    // With no product connected there is no caption to read, and an empty text comes back.
    list.disconnectProduct();
    EXPECT_EQ(curves.getModifierKnobName(0), "");
}

class TremoloValuesTest : public ProductStatesFixture {
protected:
    void SetUp() override {
        connect(kTrellis);
        section = findSection("Tremolo");
        // set() dereferences this pointer, so the test has to stop here if the section is missing.
        ASSERT_NE(section, nullptr);
    }

    void set(const char* name, int value) { setParameter(*section, name, value); }

    EffectSectionModel* section = nullptr;
    const TremoloLfoValues tremolo{list};
};

TEST_F(TremoloValuesTest, ReadsEachLfoByParameterName) {
    set("Speed", 104);            // 1 Hz
    set("LFO 2 Speed Ratio", 3);  // "2"
    set("Depth", 0);
    set("LFO 2 Depth", 50);
    set("LFO 1 Symmetry", 100);
    set("LFO 1 Phase", 180);
    set("LFO 2 Phase", 90);
    set("Smoothing", 0);
    set("Sharkfin", -1000);  // a neighbour that must not leak into any value
    set("LFO 2 Enable", 0);

    float value = -1.0f;
    tremolo.getTremoloLfoSpeed(1, value);
    EXPECT_FLOAT_EQ(value, 1.0f);
    tremolo.getTremoloLfoSpeed(2, value);
    // LFO 2 has no rate of its own here: its speed is 1 Hz times the ratio 2.
    EXPECT_FLOAT_EQ(value, 2.0f);
    tremolo.getTremoloLfoDepth(1, value);
    // The ends of the scale are held just inside 0 and 1: depth 0 becomes 0.001, and symmetry 100
    // becomes 0.999 below.
    EXPECT_FLOAT_EQ(value, 0.001f);
    tremolo.getTremoloLfoWidth(1, value);
    EXPECT_FLOAT_EQ(value, 0.999f);
    tremolo.getTremoloLfoWidth(2, value);  // LFO 2 has no symmetry of its own
    EXPECT_FLOAT_EQ(value, 0.5f);
    tremolo.getTremoloLfoPhase(2, value);
    // The phase is a fraction of a full turn: 90 / 360 is 0.25.
    EXPECT_FLOAT_EQ(value, 0.25f);
    tremolo.getTremoloLfoHiCut(1, value);  // no smoothing: far above the speed
    EXPECT_FLOAT_EQ(value, 100.0f);
    tremolo.getTremoloLfoMix(value);
    EXPECT_EQ(value, 0.0f);
    set("LFO 2 Enable", 1);
    tremolo.getTremoloLfoMix(value);
    EXPECT_EQ(value, 50.0f);
    set("Smoothing", 100);
    tremolo.getTremoloLfoHiCut(2, value);
    // Full smoothing brings the cutoff down to the LFO's own speed, here 2.
    EXPECT_FLOAT_EQ(value, 2.0f);
    tremolo.getTremoloLfoDepth(3, value);
    // An LFO number that does not exist writes 0, unlike a product without the waveform tab, which
    // leaves the output as it was.
    EXPECT_EQ(value, 0.0f);

    float settings[11];
    // -7 marks entries that were not written, for the refused call and for the entry after the
    // tenth.
    std::fill(std::begin(settings), std::end(settings), -7.0f);
    tremolo.getTremoloLfoSettings(settings, 9);  // too small for one section
    EXPECT_EQ(settings[0], -7.0f);
    tremolo.getTremoloLfoSettings(settings, 11);
    // Five values for each LFO, LFO 1 first: speed, width, depth, phase and cutoff. Both cutoffs
    // equal their speeds because smoothing is still 100.
    const float expected[10] = {
        1.0f, 0.999f, 0.001f, 0.5f, 1.0f, 2.0f, 0.5f, TremoloLfoValues::percentageToFraction(50), 0.25f, 2.0f};
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(settings[i], expected[i]) << i;
    EXPECT_EQ(settings[10], -7.0f);

    connect(kMarlinDelay);  // no waveform tab: outputs stay
    value = -3.0f;
    tremolo.getTremoloLfoDepth(1, value);
    EXPECT_EQ(value, -3.0f);
}

TEST_F(TremoloValuesTest, WaveformsByTheirLabels) {
    const std::pair<int, int> cases[] = {{0, TremoloLfoValues::sine},   {1, TremoloLfoValues::triangle},
                                         {2, TremoloLfoValues::square}, {3, TremoloLfoValues::sharkfin},
                                         {4, TremoloLfoValues::rampUp}, {5, TremoloLfoValues::rampDown}};
    // Both LFOs get the same raw value, so each pass checks that either one maps it to the same
    // shape.
    for (const auto& [raw, shape] : cases) {
        set("LFO 1 Waveform", raw);
        set("LFO 2 Waveform", raw);
        for (int lfo : {1, 2}) {
            int type = -1;
            tremolo.getTremoloLfoWaveform(lfo, type);
            EXPECT_EQ(type, shape) << "lfo " << lfo << " raw " << raw;
        }
    }
    int type = -1;
    tremolo.getTremoloLfoWaveform(0, type);
    // LFO numbers start at 1; for 0 the output is overwritten with 0 and does not keep the -1.
    EXPECT_EQ(type, 0);
}

TEST(GainCurveStoreTest, StoresCurvesByIndex) {
    GainCurveStore store;
    // Each word is four bytes, most significant first, and signed, so FF FF FF FE reads as -2.
    uint8_t bytes[GainCurveStore::kByteCount] = {};
    bytes[3] = 7;                           // word 0 = 7
    bytes[4] = bytes[5] = bytes[6] = 0xFF;  // word 1 = -2
    bytes[7] = 0xFE;
    // An index equal to the current count adds a curve, which is why the indices go up from 0
    // without a gap.
    for (int index : {0, 1, 2, 3})
        EXPECT_TRUE(store.setGainCurve(bytes, sizeof bytes, index));
    EXPECT_EQ(store.getGainCurveCount(), 4);
    // Refused because it would leave a gap: four curves are stored, so 4 is the next free index. A
    // buffer one byte short and a negative index are refused too.
    EXPECT_FALSE(store.setGainCurve(bytes, sizeof bytes, 5));
    EXPECT_FALSE(store.setGainCurve(bytes, sizeof bytes - 1, 0));
    EXPECT_FALSE(store.setGainCurve(bytes, sizeof bytes, -1));
    bytes[3] = 9;
    // An index already in use replaces that curve, so the count stays at 4.
    EXPECT_TRUE(store.setGainCurve(bytes, sizeof bytes, 1));
    EXPECT_EQ(store.getGainCurveCount(), 4);

    GainCurveStore::GainCurve curve{};
    EXPECT_TRUE(store.getGainCurve(curve, 1));
    EXPECT_EQ(curve[0], 9);
    EXPECT_EQ(curve[1], -2);
    // A marker to show that a failed read leaves the caller's curve alone; index 4 is one past the
    // last stored curve.
    curve[0] = 123;
    EXPECT_FALSE(store.getGainCurve(curve, 4));
    EXPECT_EQ(curve[0], 123);
}

}  // namespace
}  // namespace model
