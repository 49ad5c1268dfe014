/*
 * Drives the two device command views through their real buttons and checks what reaches a
 * recording event sink or the view's own text. The options view turns a button press into one
 * typed message, with a replaceable confirmation hook in between for some of them. The output view
 * filters and collects lines by the state of its toggle buttons and sends a message when the
 * stress test is switched. Clicks take effect only once the message loop has run, so the tests
 * click through the fixture's helper.
 */
#include "developer/ZaziredAriveCommandInterpretersOutputView.h"
#include "developer/ZaziredAriveOptionsComponent.h"
#include "pedal/RecordingEventSink.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

namespace {

class DeviceCommandViewsTest : public ::testing::Test {
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // triggerClick() only posts the click, so the message loop is run for 5 ms to deliver it;
    // without that the checks would run before the button's handler.
    static void click(juce::Button& button) {
        button.triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    support::pedal::RecordingEventSink events;
};

}  // namespace

TEST_F(DeviceCommandViewsTest, EachOptionsButtonHandsOverOneMessageOfItsType) {
    developer::ZaziredAriveOptionsComponent view(events);
    bool asked = false;
    // Stands in for the dialog and confirms at once, so a button that asks first still sends its
    // message within the click.
    view.confirmAction = [&](const juce::String&, const juce::String&, std::function<void()> onConfirmed,
                             std::function<void()>) {
        asked = true;
        onConfirmed();
    };
    // Indexed by button, so it needs at least kButtonCount entries: button 0 sends 38 and button 6
    // sends 44.
    const int types[] = {38, 39, 40, 41, 42, 43, 44};
    for (int i = 0; i < developer::ZaziredAriveOptionsComponent::kButtonCount; ++i) {
        events.clear();
        click(view.getButton(i));
        EXPECT_EQ(events.getTypes(), std::vector<int>{types[i]}) << i;
        ASSERT_FALSE(events.getEntries().empty());
        EXPECT_FALSE(events.getEntries()[0].posted);  // handled before the click returns
    }
    EXPECT_TRUE(asked);

    view.appendText("one ");
    view.appendText("two");
    EXPECT_EQ(view.getText(), "one two");
    view.setBounds(0, 0, 800, 420);
    // Buttons are stacked 53 apart from a margin of 18, which puts the seventh at y = 18 + 318 =
    // 336.
    EXPECT_EQ(view.getButton(6).getBounds(), juce::Rectangle<int>(18, 18 + 6 * 53, 240, 35));
    uitest::writeArtifact(uitest::render(view, juce::Colours::black), "developer-options.png");
}

TEST_F(DeviceCommandViewsTest, EraseIsNotSentWhenTheUserDeclines) {
    developer::ZaziredAriveOptionsComponent view(events);
    // Declining is modelled by calling neither callback, so a message could only come from code
    // that did not wait for the answer.
    view.confirmAction = [](const juce::String&, const juce::String&, std::function<void()>, std::function<void()>) {};
    click(view.getButton(0));
    EXPECT_TRUE(events.getTypes().empty());
}

TEST_F(DeviceCommandViewsTest, OutputFiltersAndClear) {
    developer::ZaziredAriveCommandInterpretersOutputView view(events);
    click(view.getExcludeSerialNumberButton());
    click(view.getExcludeRawMidiButton());
    for (const char* line : {"SerialNumberMessage", "RawMidiMessages", "SerialNumberMessage ", "RawMidiMessages x"})
        view.appendLine(line);
    // The filters match the whole line: a trailing space or extra word lets it through. Each kept
    // line is preceded by two newlines, even the first.
    EXPECT_EQ(view.getText(), "\n\nSerialNumberMessage \n\nRawMidiMessages x");

    click(view.getIgnoreOutputButton());
    view.appendLine("dropped");
    // The second click switches ignoring off again; the line that arrived meanwhile is lost, not
    // held back.
    click(view.getIgnoreOutputButton());
    EXPECT_FALSE(view.getText().contains("dropped"));

    click(view.getClearOutputButton());
    EXPECT_EQ(view.getText(), "");
    view.appendLine("next");
    EXPECT_EQ(view.getText(), "\n\nnext");
    view.setBounds(0, 0, 800, 300);
    uitest::writeArtifact(uitest::render(view, juce::Colour(0xff16323f)), "developer-command-interpreter.png");
}

TEST_F(DeviceCommandViewsTest, StressToggleSendsOnThenOff) {
    developer::ZaziredAriveCommandInterpretersOutputView view(events);
    click(view.getStressTestButton());
    click(view.getStressTestButton());
    const auto entries = events.getEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, 37);
    // Only the end of the text is compared, as something else comes before it.
    EXPECT_TRUE(entries[0].text.endsWith(" StressTestStartStopMessage: shouldBeOn = true")) << entries[0].text;
    EXPECT_TRUE(entries[1].text.endsWith("shouldBeOn = false"));
}
