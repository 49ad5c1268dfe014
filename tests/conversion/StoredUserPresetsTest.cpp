#include "../appdatabase/storage/StorageTestFixture.h"
#include "appdatabase/storage/StoredPresetUpgrade.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/RandomPresets.h"
#include "conversion/SonocraftValidator.h"

#include <juce_events/juce_events.h>

using appdatabase::ValidationIssue;
namespace ce = catalogue::effects;

// User presets stored by an older build, read by this one: moved to the
// parameter order this build knows once, or, where this build hides what
// they drive, kept and named by the validator.
class StoredUserPresetsTest : public StorageTestFixture {
protected:
    void SetUp() override { start(); }

    // Stores the values as a user preset, as the build that made it did.
    juce::String storeUserPreset(int productId, const std::string& effectName,
                                 const conversiontest::PresetValues& values) {
        juce::String id;
        const auto effectIds = ce::getProductCmsEffectIdsById(productId);
        EXPECT_TRUE(storageObject
                        ->createUserSonocraft("Old " + juce::String(effectName), id, conversiontest::makeBlob(values),
                                              productId, effectIds.front(), effectName, {})
                        .isStored());
        return id;
    }

    // The library as an older build left it: its mark one version back.
    void reopenAsOlderLibrary() {
        stop();
        query("UPDATE databaseInfo SET version=1");
        ASSERT_EQ(query("SELECT version FROM databaseInfo"), "1");
        start();
    }

    appdatabase::BE_Sonocraft::Ptr readBack(const juce::String& id) {
        auto preset = storageObject->getSonocraftById(id);
        if (preset != nullptr && preset->artist == nullptr) {
            appdatabase::BE_Artist::Ptr local = new appdatabase::BE_Artist();
            local->creatorId = preset->creatorId;
            local->name = "Local User";
            local->canBeEdited = true;
            preset->setArtist(local);
        }
        return preset;
    }

    juce::File copyOfLibrary() const {
        return juce::File(databaseFile().getFullPathName() + appdatabase::StoredPresetUpgrade::kCopySuffix);
    }

    juce::ScopedJuceInitialiser_GUI juce;
};

// The pitch shifter's latency switch is parameter 4 and its first voice's
// fine tuning 14; a build before that stored them the other way round.
TEST_F(StoredUserPresetsTest, APitchShifterPresetOfTheOlderOrderIsMovedOnce) {
    constexpr int kParsec = 42;
    const std::string effect = "Parsec Pitch Shifter";
    auto values = conversiontest::minimalValues(kParsec, effect);
    ASSERT_EQ(values.sections.size(), 2u);
    values.sections[1][4] = 39;  // the fine tuning, where the older order kept it
    values.sections[1][14] = 1;  // the low-latency switch
    values.sections[1][2] = 60;  // the mix, the same in both orders
    ASSERT_FALSE(values.modifiers.empty());
    values.modifiers[0][0] = 1;  // the knob's first slot on the fine tuning
    values.modifiers[0][1] = 4;
    for (int point = 0; point < 5; ++point)
        values.modifiers[0][static_cast<size_t>(2 + point)] = -20 + 10 * point;
    const auto id = storeUserPreset(kParsec, effect, values);
    // A preset of the content, whose data the content service keeps in order.
    const auto blob = conversiontest::makeBlob(values);
    const auto contentData = juce::String::toHexString(blob.getData(), static_cast<int>(blob.getSize()), 0);
    stop();
    ASSERT_TRUE(storage::TestContentDatabase::exec(
        databaseFile(), key,
        ("INSERT INTO sonocraft (id, creatorId, effectId, productId, modelId, sonocraftEffectName, data, isUser) "
         "VALUES ('content-parsec', 'a1', 44428, 44426, 42, 'Parsec Pitch Shifter', X'" +
         contentData + "', 0)")
            .toRawUTF8()));
    start();

    conversion::SonocraftValidator validator;
    ASSERT_FALSE(validator.validateSonocraft(*readBack(id), true));
    EXPECT_EQ(validator.getIssues().getLast().message, ValidationIssue::kParameterOutOfRange);
    const auto stored = storedHex(id);

    reopenAsOlderLibrary();
    const auto moved = readBack(id);
    ASSERT_NE(moved, nullptr);
    const conversion::ParsedSonocraftData parsed(*moved);
    ASSERT_TRUE(parsed.isParsed());
    EXPECT_EQ(parsed.sectionValues[1][4], 1);
    EXPECT_EQ(parsed.sectionValues[1][14], 39);
    EXPECT_EQ(parsed.sectionValues[1][2], 60);
    EXPECT_EQ(parsed.modifierValues[0][0], 1);
    EXPECT_EQ(parsed.modifierValues[0][1], 14);
    EXPECT_TRUE(validator.validateSonocraft(*moved, true)) << validator.getLastIssueText();
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "2");
    // The content's own presets were already in the new order.
    EXPECT_EQ(query("SELECT hex(data) FROM sonocraft WHERE id='content-parsec'"), contentData.toUpperCase());

    // The copy holds the library as the older build left it.
    ASSERT_TRUE(copyOfLibrary().existsAsFile());
    EXPECT_EQ(storage::TestContentDatabase::query(
                  copyOfLibrary(), key, ("SELECT hex(data) FROM sonocraft WHERE id='" + id + "'").toRawUTF8()),
              stored);

    // Opened again, the library is not moved a second time.
    stop();
    start();
    const conversion::ParsedSonocraftData again(*readBack(id));
    EXPECT_EQ(again.sectionValues[1][4], 1);
    EXPECT_EQ(again.sectionValues[1][14], 39);
}

// A library of this build's order, or one without user presets to move,
// keeps no copy.
TEST_F(StoredUserPresetsTest, NothingToMoveLeavesNoCopy) {
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "2");
    reopenAsOlderLibrary();
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "2");
    EXPECT_FALSE(copyOfLibrary().exists());
}

// A knob on a parameter that this build's pedal hides (the delay router's
// input level, the harmonizer's key, the old reverb's dry level) still opens
// from the library; the validator says which parameter it drives.
TEST_F(StoredUserPresetsTest, AKnobOnANowHiddenParameterStillLoadsAndIsNamed) {
    const struct {
        int productId;
        std::string effect;
        int section;
        int parameter;
    } cases[] = {
        {103, "Marlin Delay", 0, 4},
        {26, "Zenith Harmony", 1, 1},
        {107, "Cobalt Hall Reverb", 1, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        auto values = conversiontest::minimalValues(c.productId, c.effect);
        ASSERT_FALSE(values.modifiers.empty());
        values.modifiers[0][0] = c.section;
        values.modifiers[0][1] = c.parameter;
        const auto id = storeUserPreset(c.productId, c.effect, values);

        const auto preset = readBack(id);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->data, conversiontest::makeBlob(values));
        conversion::SonocraftValidator validator;
        EXPECT_FALSE(validator.validateSonocraft(*preset, true));
        const auto issue = validator.getIssues().getLast();
        EXPECT_EQ(issue.message, ValidationIssue::kModifierOnHiddenParameter);
        EXPECT_EQ(issue.effectId, juce::String(c.section));
        EXPECT_EQ(issue.parameterId, juce::String(c.parameter));
    }
}
