/*
 * Drives SonocraftValidator through its messages, row details, analytics events, shared use by
 * threads and database report. The message tests start from a valid preset and break it in one
 * place; messageCases() holds these changes, made to the values before they are packed, to the
 * finished preset or to the lookups the validator asks. validateSonocraft() adds one row a call,
 * and validateAndReport() also sends an event when the preset fails. Rows gather until
 * writeReport() turns them into text and empties the list.
 */
#include "ConversionTestProducts.h"
#include "conversion/RandomPresets.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/SonocraftValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using appdatabase::BE_Sonocraft;
using appdatabase::ValidationIssue;
using conversion::SonocraftValidator;
using conversiontest::PresetValues;

namespace ce = catalogue::effects;

namespace {

constexpr int kRouter = 0;
constexpr int kDelay = 1;  // switched on by its own parameter 1

// Keeps the events the validator sends so that tests can read them back. Nothing here is locked,
// so an instance serves one thread; the test with several threads does without it.
class RecordingServices : public conversion::ValidatorServicesIf {
public:
    // Knows one product by its catalogue id, so a filled name in a row shows that the validator
    // asked with that id and not with the content id the row carries beside it.
    juce::String getProductName(int productId) const override {
        return productId == kMarlin2 ? "Marlin 2" : juce::String();
    }
    void addAnalyticsDimensions(juce::StringPairArray& parameters) const override {
        for (int i = 1; i <= 11; ++i)
            parameters.set("cd" + juce::String(i), "N/A");
    }
    void logEvent(const juce::String& eventName, const juce::StringPairArray& parameters, int eventType) override {
        events.push_back({eventName, parameters, eventType});
    }

    struct Event {
        juce::String name;
        juce::StringPairArray parameters;
        int type;
    };
    std::vector<Event> events;
};

// First parameter of a section that the catalogue's mask shows or hides, or -1 without a mask or a
// match. The result is used as an index, so the cases need a shown delay parameter and a hidden
// router parameter in the catalogue.
int firstParameter(int section, bool wantShown) {
    const auto* mask = ce::getProductParameterMask(section, kMarlin2, kMarlin2Delay);
    for (size_t p = 0; mask != nullptr && p < mask->size(); ++p)
        if ((*mask)[p] == wantShown)
            return static_cast<int>(p);
    return -1;
}

// Goes into the catalogue without range checks: section and parameter must exist in Marlin 2
// Delay.
const ce::EffectParameterDefinition& parameterOf(int section, int parameter) {
    return ce::findEffectType(kMarlin2Delay)->sections[static_cast<size_t>(section)].parameters[parameter];
}

// Points slot 0 of modifier 0 at a parameter, curve points at its minimum.
void assign(PresetValues& values, int section, int parameter) {
    auto& slot = values.modifiers[0];
    slot[0] = section;
    slot[1] = parameter;
    // The minimum is within the parameter's range, so the curve points raise no message of their
    // own and hide the one a case is after.
    for (int l = 0; l < 5; ++l)
        slot[static_cast<size_t>(2 + l)] = parameterOf(section, parameter).min;
}

const std::vector<bool>* everythingShown(int32_t, int32_t, const std::string&) {
    // Static, because the caller gets a pointer that must outlast the call. With all 64 entries
    // true even the delay's own switch is shown, which leads to kVisibilityControlShown.
    static const std::vector<bool> mask(64, true);
    return &mask;
}

// The recipe with a delay switch that can hold more than on and off.
const ce::EffectTypeDefinition* wideSwitchRecipe(const std::string& name) {
    // Built once and kept for the whole run. Copying the definition copies just the pointer to its
    // parameters, so the delay's parameters go into a vector of their own and the pointer is
    // turned to it; the catalogue's entry stays as it is. The vector is static since the recipe
    // keeps pointing into it.
    static const auto recipe = [] {
        static std::vector<ce::EffectParameterDefinition> delay;
        auto copy = *ce::findEffectType(kMarlin2Delay);
        auto& section = copy.sections[kDelay];
        delay.assign(section.parameters, section.parameters + section.parameterCount);
        // With -1 to 2 allowed, the values -1 and 2 pass the range check and get as far as the
        // check for a boolean.
        delay[1].min = -1;
        delay[1].max = 2;
        section.parameters = delay.data();
        return copy;
    }();
    return name == kMarlin2Delay ? &recipe : ce::findEffectType(name);
}

// One message and the change that causes it. changeValues runs before the values are packed into
// data, changePreset on the finished preset; a null function changes nothing, and a null lookup
// leaves the validator to its own.
struct MessageCase {
    juce::String message;
    bool valid;
    std::function<void(PresetValues&)> changeValues;
    std::function<void(BE_Sonocraft&)> changePreset;
    SonocraftValidator::ParameterMaskLookup masks = nullptr;
    SonocraftValidator::EffectTypeLookup recipes = nullptr;
};

// The order matters: RowsCarryTheDetailsOfTheirMessage reads rows by index, and other tests take
// the first case as a failing preset and the last as a passing one. A new case belongs before the
// last, with the indices and the count of 14 adjusted.
std::vector<MessageCase> messageCases() {
    const int shownDelay = firstParameter(kDelay, true);
    const int hiddenRouter = firstParameter(kRouter, false);
    // Valid starting point for the slot cases: the delay is on, so its parameters are not hidden,
    // and slot 0 points at one of them.
    const auto onDelay = [shownDelay](PresetValues& v) {
        v.sections[kDelay][1] = 1;
        assign(v, kDelay, shownDelay);
    };
    // A message need not mean failure: kNoRecipeBassProduct and kSuccess come with a passing
    // verdict. Where a limit is tested, the value is the first beyond it, such as section 6 after
    // sections 0 to 5.
    return {
        {ValidationIssue::kUnknownEffectId, false, nullptr, [](BE_Sonocraft& p) { p.effectId = 999999; }},
        {ValidationIssue::kWrongDataLength, false, nullptr,
         [](BE_Sonocraft& p) { p.data.setSize(p.data.getSize() - 4); }},
        {ValidationIssue::kParameterOutOfRange, false,
         [](PresetValues& v) { v.sections[kRouter][0] = parameterOf(kRouter, 0).max + 1; }, nullptr},
        {ValidationIssue::kCurvePointOutOfRange, false,
         [=](PresetValues& v) {
             // Has to run first, since it writes all five curve points. Entry 4 is then curve
             // point 2, behind section and parameter.
             onDelay(v);
             v.modifiers[0][4] = parameterOf(kDelay, shownDelay).min - 1;
         },
         nullptr},
        {ValidationIssue::kEffectIdTooHigh, false, [](PresetValues& v) { v.modifiers[0][0] = 6; }, nullptr},
        {ValidationIssue::kParameterIdTooHigh, false,
         [](PresetValues& v) {
             v.modifiers[0][0] = kRouter;
             v.modifiers[0][1] = 14;
         },
         nullptr},
        {ValidationIssue::kArtistMissing, false, nullptr, [](BE_Sonocraft& p) { p.setArtist(nullptr); }},
        {ValidationIssue::kVisibilityControlShown, false, onDelay, nullptr, &everythingShown},
        {ValidationIssue::kVisibilityControlNotBoolean, false,
         [=](PresetValues& v) {
             onDelay(v);
             v.sections[kDelay][1] = 2;
         },
         nullptr, nullptr, &wideSwitchRecipe},
        {ValidationIssue::kModifierOnHiddenEffect, false,
         [=](PresetValues& v) {
             onDelay(v);
             // Set after onDelay(), which turns the switch on; the slot stays on an effect that is
             // now hidden.
             v.sections[kDelay][1] = 0;
         },
         nullptr},
        {ValidationIssue::kModifierOnHiddenParameter, false, [=](PresetValues& v) { assign(v, kRouter, hiddenRouter); },
         nullptr},
        {ValidationIssue::kNoRecipeBassProduct, true, nullptr, [](BE_Sonocraft& p) { p.productId = 42755; }},
        {ValidationIssue::kNoRecipe, false, nullptr, [](BE_Sonocraft& p) { p.sonocraftEffectName = "Other"; }},
        {ValidationIssue::kSuccess, true, onDelay, nullptr},
    };
}

// Values first, preset second: makePreset() packs the values into data, so a value changed later
// would not reach the preset, while a cut to the data needs the finished one.
BE_Sonocraft::Ptr presetFor(const MessageCase& c) {
    auto values = conversiontest::minimalValues(kMarlin2, kMarlin2Delay);
    if (c.changeValues)
        c.changeValues(values);
    auto preset = conversiontest::makePreset(kMarlin2, kMarlin2Delay, values);
    if (c.changePreset)
        c.changePreset(*preset);
    return preset;
}

}  // namespace

TEST(SonocraftValidator, EachMessageIsReachedWithOneRowPerCall) {
    const auto cases = messageCases();
    ASSERT_EQ(cases.size(), 14u);
    for (const auto& c : cases) {
        RecordingServices services;
        SonocraftValidator validator({&services, nullptr, c.masks, c.recipes});
        const auto preset = presetFor(c);
        EXPECT_EQ(validator.validateAndReport(*preset, true), c.valid) << c.message;
        const auto issues = validator.getIssues();
        ASSERT_EQ(issues.size(), 1) << c.message;
        EXPECT_EQ(issues[0].message, c.message);
        EXPECT_EQ(issues[0].isValid, c.valid);
        EXPECT_EQ(issues[0].sonocraftId, "preset-1");
        EXPECT_TRUE(validator.getLastIssueText().contains(c.message));
        EXPECT_EQ(services.events.size(), c.valid ? 0u : 1u) << c.message;

        // Again without the text block: a second row, the old block stays.
        validator.validateSonocraft(*preset, false);
        EXPECT_EQ(validator.getIssues().size(), 2);
    }
}

TEST(SonocraftValidator, RowsCarryTheDetailsOfTheirMessage) {
    RecordingServices services;
    SonocraftValidator validator;
    for (const auto& c : messageCases()) {
        // Changing the services keeps the rows gathered so far, so row n belongs to case n.
        validator.setServices({&services, nullptr, c.masks, c.recipes});
        validator.validateSonocraft(*presetFor(c), false);
    }
    const auto rows = validator.getIssues();

    const auto& unknown = rows[0];
    EXPECT_EQ(unknown.effectId, "999999");
    EXPECT_EQ(unknown.artistName, "a1");
    EXPECT_EQ(unknown.productId, juce::String(ce::getCmsProductId(kMarlin2)));
    EXPECT_EQ(unknown.productName, "Marlin 2");
    EXPECT_EQ(unknown.sonocraftEffectName, juce::String(kMarlin2Delay));

    const auto& length = rows[1];
    // The case cut off one value of four bytes: 724 bytes found where 728 are expected.
    EXPECT_EQ(length.actualDataSize.getIntValue() + 4, length.expectedDataSize.getIntValue());
    EXPECT_EQ(length.expectedDataSize, juce::String(24 + 4 * (92 + 84)));  // 92 section values, 4 modifiers of 21

    const auto& range = rows[2];
    EXPECT_EQ(range.effectId, "0");
    EXPECT_EQ(range.parameterId, "0");
    EXPECT_EQ(range.parameterValue, juce::String(parameterOf(kRouter, 0).max + 1));
    EXPECT_EQ(range.parameterRange,
              juce::String(parameterOf(kRouter, 0).min) + "/" + juce::String(parameterOf(kRouter, 0).max));

    const auto& curve = rows[3];
    EXPECT_EQ(curve.modifierIndex, "0");
    EXPECT_EQ(curve.assignedParameterIndex, "0");
    EXPECT_EQ(curve.curvePointIndex, "2");

    EXPECT_EQ(rows[4].numberOfEffects, "6");
    EXPECT_EQ(rows[5].numberOfParameters, "14");
    EXPECT_EQ(rows[5].parameterId, "14");
    EXPECT_EQ(rows[8].parameterValue, "2");
    EXPECT_EQ(rows[9].parameterValue, "0");
    // Row 0 holds "a1" in this column, this row the artist's name: what the column carries depends
    // on the message.
    EXPECT_EQ(rows[9].artistName, "Artist One");
    EXPECT_EQ(rows[13].artistName, "Artist One");
}

TEST(SonocraftValidator, SkippedSlotsAndArtistsThatCannotEdit) {
    SonocraftValidator validator;

    // A slot without a parameter is skipped whole, its curve points included.
    auto values = conversiontest::minimalValues(kMarlin2, kMarlin2Delay);
    values.modifiers[0][0] = kDelay;
    values.modifiers[0][1] = -1;
    // Far beyond a parameter's limits, so the preset would fail if this curve point were read.
    values.modifiers[0][3] = 1 << 30;
    EXPECT_TRUE(validator.validateSonocraft(*conversiontest::makePreset(kMarlin2, kMarlin2Delay, values), false));

    // The visibility checks run only for an artist who can edit.
    values = conversiontest::minimalValues(kMarlin2, kMarlin2Delay);
    values.sections[kDelay][1] = 0;
    assign(values, kDelay, firstParameter(kDelay, true));
    auto preset = conversiontest::makePreset(kMarlin2, kMarlin2Delay, values);
    EXPECT_FALSE(validator.validateSonocraft(*preset, false));
    // The same preset just failed for a slot on a switched-off delay; nothing but the artist's
    // right to edit changes.
    preset->artist->canBeEdited = false;
    EXPECT_TRUE(validator.validateSonocraft(*preset, false));

    // No artist and no product reference: the product columns stay empty.
    preset->setArtist(nullptr);
    preset->product = nullptr;
    EXPECT_FALSE(validator.validateSonocraft(*preset, false));
    const auto row = validator.getIssues().getLast();
    EXPECT_EQ(row.message, ValidationIssue::kArtistMissing);
    EXPECT_TRUE(row.productId.isEmpty());
    // The artist object is gone, so this "a1" comes from what the preset itself keeps.
    EXPECT_EQ(row.artistName, "a1");
}

// Both limits belong to the range: the maximum and the minimal values pass, one below the minimum
// fails. One above the maximum is among the message cases.
TEST(SonocraftValidator, LimitsThemselvesPass) {
    SonocraftValidator validator;
    auto values = conversiontest::minimalValues(kMarlin2, kMarlin2Delay);
    values.sections[kRouter][0] = parameterOf(kRouter, 0).max;
    EXPECT_TRUE(validator.validateSonocraft(*conversiontest::makePreset(kMarlin2, kMarlin2Delay, values), false));
    values.sections[kRouter][0] = parameterOf(kRouter, 0).min - 1;
    EXPECT_FALSE(validator.validateSonocraft(*conversiontest::makePreset(kMarlin2, kMarlin2Delay, values), false));
}

TEST(SonocraftValidator, InvalidPresetEventCarriesNoUserPresetName) {
    RecordingServices services;
    SonocraftValidator validator({&services, nullptr, nullptr});
    auto preset = presetFor(messageCases()[0]);
    preset->name = "My secret riff";

    EXPECT_FALSE(validator.validateAndReport(*preset, false));
    preset->isUser = true;
    EXPECT_FALSE(validator.validateAndReport(*preset, false));

    ASSERT_EQ(services.events.size(), 2u);
    const auto& content = services.events[0];
    EXPECT_EQ(content.name, "invalid sonocraft");
    EXPECT_EQ(content.type, 0);
    EXPECT_EQ(content.parameters["cd11"], "N/A");
    EXPECT_EQ(content.parameters["sonocraft_cmsId"], "preset-1");
    EXPECT_EQ(content.parameters["sonocraft_name"], "My secret riff");
    EXPECT_EQ(content.parameters["sonocraft_artist"], "a1");
    EXPECT_EQ(content.parameters["sonocraft_product"], juce::String(ce::getCmsProductId(kMarlin2)));
    // For a user's own preset the event carries the prefix alone, because the name is the user's
    // text and must not be sent.
    EXPECT_EQ(services.events[1].parameters["sonocraft_name"], "User: ");
}

TEST(SonocraftValidator, SharedBetweenThreadsKeepsEveryRow) {
    SonocraftValidator validator;
    const auto good = presetFor(messageCases().back());
    const auto bad = presetFor(messageCases()[0]);
    constexpr int kThreads = 4;
    constexpr int kRuns = 250;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRuns; ++i) {
                // The two presets are shared but only read. Starting at i + t gives each thread
                // 125 good and 125 bad checks, so 4 * 125 = 500 of 1000 fail however the threads
                // interleave.
                validator.validateAndReport(*((i + t) % 2 == 0 ? good : bad), true);
                if (i % 50 == 0)
                    (void)validator.getReportText();
            }
        });
    for (auto& thread : threads)
        thread.join();

    // Has to be checked before writeReport(), which empties the rows.
    EXPECT_EQ(validator.getIssues().size(), kThreads * kRuns);
    validator.writeReport("threads");
    EXPECT_TRUE(validator.getReportText().contains("Total number of sonocrafts tested:     1000\n"));
    EXPECT_TRUE(validator.getReportText().contains("Number of sonocrafts failing the test: 500\n"));
    EXPECT_TRUE(validator.getIssues().isEmpty());
}

TEST(SonocraftValidator, AWholeDatabaseCheckThatReadNothingSaysSoInsteadOfPassing) {
    SonocraftValidator validator;
    // No preset is read here, so the check returns false and its report holds one line that says
    // so.
    EXPECT_FALSE(validator.validateEntireDatabase());
    EXPECT_EQ(validator.getReportText(), juce::String(SonocraftValidator::kNothingReadText) + "\n");
    EXPECT_FALSE(validator.getReportText().contains("GREAT SUCCES"));
    validator.clearReport();
    EXPECT_TRUE(validator.getReportText().isEmpty());
}

TEST(SonocraftValidator, NegativeSwitchValueIsNotBoolean) {
    SonocraftValidator validator({nullptr, nullptr, nullptr, &wideSwitchRecipe});
    auto values = conversiontest::minimalValues(kMarlin2, kMarlin2Delay);
    assign(values, kDelay, firstParameter(kDelay, true));
    // In C++ a nonzero number converts to true, so -1 shows that the check compares the value
    // itself with 0 and 1.
    values.sections[kDelay][1] = -1;
    EXPECT_FALSE(validator.validateSonocraft(*conversiontest::makePreset(kMarlin2, kMarlin2Delay, values), false));
    EXPECT_EQ(validator.getIssues()[0].message, ValidationIssue::kVisibilityControlNotBoolean);
}

TEST(SonocraftValidator, DataTheParseCannotTakeApartNeverPasses) {
    // The length fits the content product's layout, but the preset's own model
    // lays the modifiers out differently: its values are never read as zeros.
    auto preset = presetFor(messageCases().back());
    // The last case is valid, so the changed model is the one cause of the failure. The data keeps
    // its 24 + 4 * (92 + 84) = 728 bytes.
    preset->modelId = 52;
    SonocraftValidator validator;
    EXPECT_FALSE(validator.validateSonocraft(*preset, false));
    const auto row = validator.getIssues()[0];
    EXPECT_EQ(row.message, ValidationIssue::kWrongDataLength);
    EXPECT_EQ(row.actualDataSize, juce::String(static_cast<int>(preset->data.getSize())));
    // The row must not expect the very length it found, or its message would contradict its own
    // numbers.
    EXPECT_NE(row.expectedDataSize, row.actualDataSize);
}
