/*
 * Covers two small pieces of the pages code: the shared command manager, which is fetched and
 * deleted through free functions, and the message classes, which carry a type number and a
 * description. The export message is also sent to a recording listener, so that its three strings
 * can be compared after the trip.
 */
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/pages/CalibrateExpressionPedalMaxMessage.h"
#include "ui/pages/CalibrateExpressionPedalMinMessage.h"
#include "ui/pages/ExportSonocraftMessage.h"
#include "ui/pages/ToggleStatusParameterMessage.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(ApplicationCommandManagerTest, OneManagerUntilItIsDeleted) {
    juce::ScopedJuceInitialiser_GUI juce;
    juce::ApplicationCommandManager* first = &ui::getApplicationCommandManager();
    EXPECT_EQ(first, &ui::getApplicationCommandManager());
    ui::deleteApplicationCommandManager();
    // Compared with itself rather than with first, because the new manager may be allocated at the
    // address the deleted one had.
    juce::ApplicationCommandManager& again = ui::getApplicationCommandManager();
    EXPECT_EQ(&again, &ui::getApplicationCommandManager());
    ui::deleteApplicationCommandManager();
}

TEST(PageMessagesTest, TypesAndDescriptions) {
    const ui::CalibrateExpressionPedalMaxMessage max;
    const ui::CalibrateExpressionPedalMinMessage min;
    const ui::ExportSonocraftMessage exported("Artist", "Name", "id-1");
    const ui::ToggleStatusParameterMessage toggle(5, "x");
    EXPECT_EQ(max.getType(), 43);
    EXPECT_EQ(min.getType(), 44);
    EXPECT_EQ(exported.getType(), 53);
    EXPECT_EQ(toggle.getType(), 36);
    EXPECT_EQ(max.toString(), "CalibrateExpressionPedalMaxMessage");
    EXPECT_EQ(min.toString(), "CalibrateExpressionPedalMinMessage");
    EXPECT_EQ(exported.toString(), "ExportSonocraftMessage");

    const std::string text = toggle.toString().toStdString();
    // The leading number is matched as digits, since its value isn't known here. regex_match has
    // to cover the whole text, line breaks and double space included.
    const std::regex form(
        "\n\n[0-9]+: ToggleStatusParameterMessage:\nwatchedStatusParameterName =  x\n"
        "watchedStatusParameterIndex = 5");
    EXPECT_TRUE(std::regex_match(text, form)) << text;
}

struct RecordingListener : juce::MessageListener {
    void handleMessage(const juce::Message& message) override {
        if (const auto* exported = dynamic_cast<const ui::ExportSonocraftMessage*>(&message))
            received.push_back({exported->artistName, exported->sonocraftName, exported->sonocraftId});
    }
    std::vector<juce::StringArray> received;
};

TEST(PageMessagesTest, ExportIsHandedOverSynchronously) {
    juce::ScopedJuceInitialiser_GUI juce;
    RecordingListener listener;
    ui::sendExportSonocraftMessage(&listener, "Ada", "Glass Hall", "new");
    // No message loop has run since the send, so a message that was merely posted would still be
    // queued and the list empty.
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0], juce::StringArray({"Ada", "Glass Hall", "new"}));
    // Passes if the call returns, as there is no listener to record anything.
    ui::sendExportSonocraftMessage(nullptr, "Ada", "Glass Hall", "new");
}

}  // namespace
