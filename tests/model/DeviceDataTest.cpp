/*
 * Checks what the model keeps about the connected device: preset number, serial number, firmware
 * version, disabled effects, settings groups and the open slot editor. Most values are set as a
 * device would report them and read back through the model; product facts such as the preset list
 * and the firmware page come from the product state, which the fixture class prepares. Several
 * answers depend on the connection, so the tests connect a product before they set device values.
 */
#include "ModelTestProducts.h"
#include "model/AppModelFixture.h"

namespace {

class DeviceDataTest : public AppModelFixture {
protected:
    // The tests need a pedalboard with three known preset numbers and a firmware page. Without the
    // page no firmware update would ever be required.
    DeviceDataTest() {
        prepareStates = [](model::ProductStateList& states) {
            auto* state = states.getState(states.indexOfProduct(kPedalboard));
            state->presetNumbers = {10, 11, 12};
            state->presetNumberCount = 3;
            state->productUrl = juce::URL("https://www.sonocraft.invalid/firmware");
        };
    }
};

}  // namespace

TEST_F(DeviceDataTest, PresetChangeCodes) {
    const auto model = start();
    model->setConnectedProduct(true, kPedalboard);
    EXPECT_EQ(model->getPresetNumberCount(), 3);
    // The code depends on the number before as well as the new one, so the steps must run in this
    // order. With 10 to 12 listed and -1 for none: first listed number 4, listed to unlisted 3,
    // unlisted to unlisted 1, unlisted to listed 0, listed to listed 2, listed to none 6, none to
    // unlisted 5.
    const struct {
        int number;
        int code;
    } steps[] = {{10, 4}, {99, 3}, {98, 1}, {11, 0}, {12, 2}, {-1, 6}, {97, 5}};
    for (const auto& step : steps)
        EXPECT_EQ(model->setCurrentPresetNumber(step.number), step.code) << step.number;
    // Setting -1 also clears the previous number; the 97 set just before is not kept as such.
    model->setCurrentPresetNumber(-1);
    EXPECT_EQ(model->getCurrentPresetNumber(), -1);
    EXPECT_EQ(model->getPreviousPresetNumber(), -1);
}

TEST_F(DeviceDataTest, SerialNumberLogsOncePerNewNumber) {
    const auto model = start();
    model->setConnectedProduct(true, kPedalboard);
    // Before any number is set, the answer is already true.
    EXPECT_TRUE(model->isSerialNumberChanged());
    model->setSerialNumber("SN1");
    EXPECT_TRUE(model->isSerialNumberChanged());
    model->setSerialNumber("SN1");
    EXPECT_FALSE(model->isSerialNumberChanged());
    // An empty number counts as a change but is not logged, so the log below holds only the entry
    // for SN1. The repeated SN1 added none either.
    model->setSerialNumber("");
    EXPECT_TRUE(model->isSerialNumberChanged());

    const auto entries = usageLog.getEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "serial number received");
    EXPECT_EQ(entries[0].parameters["cd1"], juce::String(kPedalboard));

    model->setSerialNumber("SN2");
    EXPECT_EQ(model->getSerialNumberIfConnected(), "SN2");
    // After the connection ends, the number is no longer given out.
    model->setConnectedProduct(false, 0);
    EXPECT_EQ(model->getSerialNumberIfConnected(), "");
}

TEST_F(DeviceDataTest, DisabledEffects) {
    const auto model = start();
    // The result tells whether there was anything to clear.
    EXPECT_FALSE(model->clearDisabledEffects());
    model->setDisabledEffects({"Delay", "Reverb"});
    EXPECT_TRUE(model->isEffectDisabled("Delay"));
    // Effect names are compared with regard to case.
    EXPECT_FALSE(model->isEffectDisabled("delay"));
    EXPECT_TRUE(model->clearDisabledEffects());
    EXPECT_FALSE(model->isEffectDisabled("Delay"));
}

TEST_F(DeviceDataTest, VersionWordAndDisplayText) {
    const auto model = start();
    EXPECT_EQ(model->getFirmwareVersionForDisplay(), "?");
    model->setFirmwareVersionText("2.0.1");
    EXPECT_EQ(model->getFirmwareVersionForDisplay(), "2.0.1");

    model->setConnectedProduct(true, kPedalboard);
    // The word packs the version from its high end down: 0x01 and 0x02 in the two upper bytes and
    // 3 at the low end give 1.2.3. For display it takes precedence over the text 2.0.1 set
    // earlier.
    model->setDeviceVersionWord(0x01020003u);
    EXPECT_EQ(model->formatDeviceVersionWord(), "1.2.3");
    EXPECT_EQ(model->getFirmwareVersionForDisplay(), "1.2.3");

    // Clears both the word and the text; otherwise 2.0.1 would show again here.
    model->clearFirmwareInfo();
    EXPECT_EQ(model->formatDeviceVersionWord(), "");
    EXPECT_EQ(model->getFirmwareVersionForDisplay(), "?");

    // A version word that is not packed is shown as one signed number, so 0xFFFFFFFE reads as -2.
    productStates->getCurrentProductState()->versionWordIsPacked = false;
    model->setDeviceVersionWord(0xFFFFFFFEu);
    EXPECT_EQ(model->formatDeviceVersionWord(), "-2");
}

TEST_F(DeviceDataTest, FirmwareChecks) {
    const auto model = start();
    // An old version alone requires nothing as long as no product is connected that sets a
    // minimum.
    model->setDeviceVersionWord(0x01020003u);
    EXPECT_FALSE(model->isFirmwareUpdateRequired());
    EXPECT_TRUE(model->getSonocraftMinimumFirmwareVersion().empty());

    model->setConnectedProduct(true, kPedalboard);
    EXPECT_EQ(model->getSonocraftMinimumFirmwareVersion(), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(model->getEffectMinimumFirmwareVersion("Lantern Quasar 2 Phaser"), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(model->getEffectMinimumFirmwareVersion("No such effect").empty());

    // The device has 1.2.3 and the presets need 1.3.6, but the phaser needs only 1.2.0. The
    // product as a whole can thus require an update while this effect does not.
    EXPECT_TRUE(model->isFirmwareUpdateRequired());
    EXPECT_FALSE(model->effectNeedsFirmwareUpdate("Lantern Quasar 2 Phaser"));
    // This is 1.1.9, older than 1.2.0 although its last number is larger.
    model->setDeviceVersionWord(0x01010009u);
    EXPECT_TRUE(model->effectNeedsFirmwareUpdate("Lantern Quasar 2 Phaser"));
    // An effect without a known minimum never asks for an update.
    EXPECT_FALSE(model->effectNeedsFirmwareUpdate("No such effect"));
    // Exactly 1.3.6, the minimum, is enough.
    model->setDeviceVersionWord(0x01030006u);
    EXPECT_FALSE(model->isFirmwareUpdateRequired());

    // A product without a firmware page never requires an update.
    model->setDeviceVersionWord(0x01000000u);
    productStates->getCurrentProductState()->productUrl = juce::URL();
    EXPECT_FALSE(model->isFirmwareUpdateRequired());
    // Nor does one whose version is not known yet.
    model->setDeviceVersionWord(0xFFFFFFFFu);
    EXPECT_FALSE(model->isFirmwareUpdateRequired());
}

// The command-protocol pedalboard tells its version in its product
// information: older than the application needs, it requires an update;
// before it has told, it does not.
TEST_F(DeviceDataTest, TheCommandProtocolPedalboardsFirmwareIsCheckedOnceItIsTold) {
    const auto model = start();
    model->setConnectedProduct(true, 258);
    // This product's version arrives as text and not as a packed word. The limit is again 1.3.6:
    // 1.3.5 just misses it and 1.3.6 just meets it.
    const struct {
        const char* installed;
        bool required;
    } cases[] = {{"", false}, {"1.2.0", true}, {"1.3.5", true}, {"1.3.6", false}, {"1.4.0", false}};
    for (const auto& c : cases) {
        model->setFirmwareVersionText(c.installed);
        EXPECT_EQ(model->isFirmwareUpdateRequired(), c.required) << c.installed;
    }
}

TEST_F(DeviceDataTest, SettingsGroupsGoThroughTheModel) {
    const auto model = start();
    // A setting holds its value as text, here 3, and the model gives it out as a number.
    framework::datamodel::SettingsGroup group("System", {framework::datamodel::Setting("mode", "3")});
    model->setSettingsGroups({group});
    int value = 0;
    EXPECT_TRUE(model->getSettingValueIndex("System", "mode", value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(model->setSettingValue("System", "mode", 4));
    EXPECT_TRUE(model->getSettingValueIndex("System", "mode", value));
    EXPECT_EQ(value, 4);
    model->clearSettingsGroups();
    EXPECT_FALSE(model->getSettingValueIndex("System", "mode", value));
    EXPECT_EQ(model::AppModel::boolSettingText(true), "1");
    EXPECT_EQ(model::AppModel::boolSettingText(false), "0");
}

// The editor shown marks the current slot as open in it and is logged; left, the
// mark goes and nothing is logged. Without a current slot nothing happens.
TEST_F(DeviceDataTest, TheEditorShownMarksTheSlotAndIsLogged) {
    const auto model = start();
    model->setConnectedProduct(true, kPedalboard);
    model->setCurrentSlotIndex(-1);
    EXPECT_FALSE(model->logEditorBecameVisible(true));
    EXPECT_TRUE(usageLog.getEntries().empty());

    model->setCurrentSlotIndex(0);
    // The result tells whether there was a current slot, not whether something was logged: leaving
    // the editor below also gives true but adds no entry.
    ASSERT_TRUE(model->logEditorBecameVisible(true));
    EXPECT_TRUE(model->getParameterAccess().isCurrentSlotEditorOpen());
    ASSERT_EQ(usageLog.getEntries().size(), 1u);
    EXPECT_EQ(usageLog.getEntries()[0].name, "editor became visible by selecting a template");

    ASSERT_TRUE(model->logEditorBecameVisible(false));
    EXPECT_FALSE(model->getParameterAccess().isCurrentSlotEditorOpen());
    EXPECT_EQ(usageLog.getEntries().size(), 1u);
}
