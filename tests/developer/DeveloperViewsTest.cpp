/*
 * Exercises the developer tabs as plain JUCE components: a test builds a view, hands it device
 * records, text, a setting or a file, and compares the text it then shows. The fixture supplies
 * the JUCE runtime and the look and feel the views are drawn with. Records come from a helper that
 * zero-fills everything after the given leading bytes, so a test spells out only the bytes it
 * checks. Each test also renders its view to a PNG artifact.
 */
#include "developer/XmlChecksum.h"
#include "developer/ZaziredAriveDeveloperSettingsTestView.h"
#include "developer/ZaziredAriveHardwareStatusComponent.h"
#include "developer/ZaziredAriveLogComponent.h"
#include "developer/ZaziredAriveSonocraftXmlChecksumTestView.h"
#include "developer/ZaziredAriveTraceComponent.h"
#include "developer/ZaziredAriveUsageLogComponent.h"
#include "pedal/ManualMessageThread.h"
#include "storage/TemporaryProfile.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

namespace {

const juce::Colour kViewBackground(0xff16323f);

class DeveloperViewsTest : public ::testing::Test {
protected:
    // The default look and feel is global and JUCE does not own it, so TearDown clears it before
    // the member it refers to is destroyed.
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // Renders at the size, leaves the picture in artifacts/ and returns it.
    static juce::Image snapshot(juce::Component& view, int w, int h, const juce::String& name) {
        view.setBounds(0, 0, w, h);
        const auto image = uitest::render(view, juce::Colours::black);
        EXPECT_TRUE(uitest::writeArtifact(image, "developer-" + name + ".png"));
        return image;
    }

    // Declared first so that it is destroyed last: JUCE has to be up while the look and feel is
    // made and taken down.
    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
};

// The block starts as zeros and the head is written over its start without a bounds check, so the
// head must not be longer than the size. With {0, 0, 0, 7} and 128 the result is three zeros, a 7
// and 124 more zeros.
juce::MemoryBlock bytes(std::initializer_list<uint8_t> head, size_t size) {
    juce::MemoryBlock block(size, true);
    size_t i = 0;
    for (const uint8_t b : head)
        static_cast<uint8_t*>(block.getData())[i++] = b;
    return block;
}

}  // namespace

TEST_F(DeveloperViewsTest, LogTabShowsTheRecordAndNamesAShortOne) {
    developer::ZaziredAriveLogComponent view;
    EXPECT_TRUE(view.getText().isEmpty());
    // The serial number is read from the first four bytes, high byte first: 0x3039 is 48 * 256 +
    // 57 = 12345.
    view.showLogData(bytes({0x00, 0x00, 0x30, 0x39}, 24));
    EXPECT_TRUE(view.getText().startsWith("Serial Number: 12345\n"));
    const auto image = snapshot(view, 500, 220, "log");
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(5, 5), kViewBackground));

    // A record of the wrong length puts a notice in place of the text, so the earlier serial
    // number does not stay on show.
    view.showLogData(bytes({}, 10));
    EXPECT_EQ(view.getText(), "Device log record of 10 bytes ignored (expected 24)");
}

TEST_F(DeveloperViewsTest, UsageTabReplacesItsTextWithEachRecord) {
    developer::ZaziredAriveUsageLogComponent view;
    view.showUsageLogData(bytes({0, 0, 0, 7}, 128));
    EXPECT_TRUE(view.getText().startsWith("E. Power Up: 7\n"));
    snapshot(view, 500, 720, "usage-log");
    view.showUsageLogData(bytes({0, 0, 0, 8}, 128));
    EXPECT_TRUE(view.getText().startsWith("E. Power Up: 8\n"));
    // One byte short of the 128 used above is enough for the record to be turned down.
    view.showUsageLogData(bytes({}, 127));
    EXPECT_TRUE(view.getText().startsWith("Usage record of 127 bytes ignored"));
}

TEST_F(DeveloperViewsTest, TraceGrowsAndStatusIsReplaced) {
    developer::ZaziredAriveTraceComponent trace;
    trace.appendTrace("first\n");
    trace.appendTrace("second\n");
    EXPECT_EQ(trace.getText(), "first\nsecond\n");
    snapshot(trace, 400, 200, "trace");

    developer::ZaziredAriveHardwareStatusComponent status;
    status.setStatusText("Temperature: 31\n\n");
    status.setStatusText("Voltage: 9\n\n");
    EXPECT_EQ(status.getText(), "Voltage: 9\n\n");
    snapshot(status, 400, 200, "hardware-status");
}

TEST_F(DeveloperViewsTest, SettingsTabFlipsTheStoredSlotPopupSetting) {
    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread thread;
    settings::AppSettings settings(profile.getDataFolder(), thread);
    developer::ZaziredAriveDeveloperSettingsTestView view(settings);
    EXPECT_EQ(view.getStateText(), "Current state is: true");

    view.toggleSlotPopupSetting();
    EXPECT_EQ(settings.getString(settings::AppSettings::kDisableSlotPopup), "0");
    EXPECT_EQ(view.getStateText(), "Current state is: false");
    view.toggleSlotPopupSetting();
    EXPECT_EQ(settings.getString(settings::AppSettings::kDisableSlotPopup), "1");
    EXPECT_EQ(view.getStateText(), "Current state is: true");
    snapshot(view, 700, 200, "settings");
}

TEST_F(DeveloperViewsTest, XmlTabChecksTheChosenFileOnlyWhenOneIsChosen) {
    storage::TemporaryProfile profile;
    developer::ZaziredAriveSonocraftXmlChecksumTestView view(profile.getDataFolder());
    view.checkIntegrity();
    EXPECT_EQ(view.getResultText(), developer::ZaziredAriveSonocraftXmlChecksumTestView::kFailureText);

    const auto file = profile.getDataFolder().getChildFile("preset.xml");
    // The digest covers the text in front of the checksum comment, here "<p/>", and not the
    // comment itself.
    ASSERT_TRUE(file.replaceWithText("<p/>" + juce::String("<!-- checksum_") +
                                     developer::XmlChecksum::digestOf("<p/>") + "_-->"));
    view.setSelectedFile(file);
    EXPECT_EQ(view.getFileText(), "Selected XML file: " + file.getFullPathName());
    view.checkIntegrity();
    EXPECT_EQ(view.getResultText(), developer::ZaziredAriveSonocraftXmlChecksumTestView::kSuccessText);

    // Read afresh on every check.
    ASSERT_TRUE(file.replaceWithText("<q/>" + juce::String("<!-- checksum_") +
                                     developer::XmlChecksum::digestOf("<p/>") + "_-->"));
    // The file is not selected again and its comment still carries the digest of "<p/>", so only a
    // new read that finds "<q/>" can turn the earlier success into a failure.
    view.checkIntegrity();
    EXPECT_EQ(view.getResultText(), developer::ZaziredAriveSonocraftXmlChecksumTestView::kFailureText);
    snapshot(view, 900, 340, "xml-checksum");
}
