/*
 * Checks the editor's switches from pure geometry up to whole controls: where track, thumb and
 * labels lie for a given size, which command a click posts, and when a settings control acts on
 * that command. pressAt picks the component under a point and calls its mouseDown directly; the
 * switch's id then travels to the parent as a posted message. The tests therefore run the message
 * loop before they look at CommandRecordingParent::received. Where isOn or state is set by hand,
 * resized() follows, so that the thumb is placed anew before its bounds are read.
 */
#include "ui/editor/CommandProtocolSettingsControl.h"
#include "ui/editor/DipSwitch.h"
#include "ui/editor/GenericOnOff.h"
#include "ui/editor/VirtualDipSwitch.h"

#include "EditorFixture.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;

// A parent that records the command ids its children post.
class CommandRecordingParent : public juce::Component {
public:
    void handleCommandMessage(int id) override { received.push_back(id); }
    std::vector<int> received;
};

// The position is in target's coordinates. Just the press is simulated, with no release, so a
// switch has to post its id on mouseDown to pass these tests.
void pressAt(juce::Component& target, juce::Point<int> position) {
    const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), position.toFloat(),
                                 juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target,
                                 juce::Time::getCurrentTime(), position.toFloat(), juce::Time::getCurrentTime(), 1,
                                 false);
    // The component that a real click at this point would reach.
    auto* hit = target.getComponentAt(position);
    // ASSERT leaves this helper but not the calling test, which carries on with its next line.
    ASSERT_NE(hit, nullptr);
    // The hit component may be a child such as the thumb, so the event is converted from target's
    // origin to the child's own.
    hit->mouseDown(event.getEventRelativeTo(hit));
}

class SwitchesTest : public ::testing::Test {
protected:
    // A fixture member outlives the locals of the test body, so JUCE is still running when their
    // components are destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(SwitchesTest, OnOffThumbSitsAtEitherEndOfTheTrack) {
    // Track and thumb keep their size while their y follows half the height: 68 / 2 = 34 puts the
    // thumb at 35, and 100 / 2 = 50 puts it at 51. In both, the thumb stays 3 px from the track's
    // end: 36 + 29 = 65 = 68 - 3.
    for (const auto& size : {juce::Point<int>{268, 68}, juce::Point<int>{300, 100}}) {
        const auto g = OnOffGeometry::compute(size.x, size.y);
        EXPECT_EQ(g.trackWidth, 68);
        EXPECT_EQ(g.track(), juce::Rectangle<int>(0, size.y / 2, 68, 33));
        EXPECT_EQ(g.thumbOff, juce::Rectangle<int>(3, size.y / 2 + 1, 29, 31));
        EXPECT_EQ(g.thumbOn, juce::Rectangle<int>(36, size.y / 2 + 1, 29, 31));
        EXPECT_EQ(g.label, juce::Rectangle<int>(0, 0, size.x, size.y / 2));
    }
    GenericOnOff onOff("Bypass");
    onOff.setSize(268, 68);
    EXPECT_EQ(onOff.getThumb().getBounds(), juce::Rectangle<int>(3, 35, 29, 31));
    onOff.isOn = true;
    onOff.resized();
    EXPECT_EQ(onOff.getThumb().getBounds(), juce::Rectangle<int>(36, 35, 29, 31));
}

TEST_F(SwitchesTest, VerticalSwitchGeometry) {
    // On is the upper position: 28 + 3 = 31. The off thumb ends at 63 + 29 = 92, inside the track,
    // which ends at 96.
    const auto g = DipSwitchGeometry::compute(300, 130);
    EXPECT_EQ(g.track(), juce::Rectangle<int>(0, 28, 33, 68));
    EXPECT_EQ(g.thumbOn, juce::Rectangle<int>(3, 31, 27, 29));
    EXPECT_EQ(g.thumbOff, juce::Rectangle<int>(3, 63, 27, 29));
    EXPECT_EQ(g.upperLabel, juce::Rectangle<int>(49, 28, 100 - 21, 33));
    EXPECT_EQ(g.lowerLabel, juce::Rectangle<int>(49, 63, 100 - 21, 33));
}

TEST_F(SwitchesTest, AClickAnywhereOnTheSwitchPostsItsIdToTheParent) {
    CommandRecordingParent parent;
    GenericOnOff onOff("Bypass");
    parent.setSize(300, 100);
    parent.addAndMakeVisible(onOff);
    onOff.setBounds(0, 0, 268, 68);

    pressAt(onOff, onOff.getThumb().getBounds().getCentre());  // the thumb
    pressAt(onOff, {60, 50});                                  // the track beside it
    pressAt(onOff, {10, 10});                                  // the caption
    deliverMessages();
    EXPECT_EQ(parent.received, std::vector<int>(3, onOff.commandId));
    EXPECT_FALSE(onOff.isOn);  // the parent decides

    GenericOnOff other("Other");
    // The ids must differ between instances, since the id is all a parent gets to tell its
    // switches apart.
    EXPECT_NE(other.commandId, onOff.commandId);
}

// A hardware DIP switch is a picture of the pedal's own switch: a click on it
// (thumb, track or caption) posts nothing and moves nothing, and what it is
// reads beside it and in its tooltip.
TEST_F(SwitchesTest, AHardwareDipSwitchIgnoresClicksAndSaysItIsSetOnThePedal) {
    CommandRecordingParent parent;
    DipSwitch dip;
    parent.setSize(420, 130);
    parent.setVisible(true);
    parent.addAndMakeVisible(dip);
    dip.setBounds(parent.getLocalBounds());
    const auto thumb = dip.getThumb().getBounds();
    for (const auto& point : {thumb.getCentre(), juce::Point<int>{60, 40}, juce::Point<int>{300, 60}}) {
        // Even over the thumb the hit is the DipSwitch itself, so its children let the mouse
        // through.
        EXPECT_EQ(dip.getComponentAt(point), &dip) << point.toString();
        pressAt(dip, point);
    }
    // A wrongly posted command would arrive here; without running the loop, the empty check below
    // would prove nothing.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_TRUE(parent.received.empty());
    EXPECT_EQ(dip.getThumb().getBounds(), thumb);
    EXPECT_EQ(dip.getTooltip(), DipSwitch::kTooltip);
    EXPECT_EQ(dip.getNoteLabel().getText(), DipSwitch::kNote);
    EXPECT_TRUE(dip.getNoteLabel().isVisible());
    EXPECT_FALSE(dip.getNoteLabel().getBounds().intersects(dip.getGeometry().upperLabel));

    dip.state = true;
    dip.resized();
    EXPECT_EQ(dip.getThumb().getBounds(), dip.getGeometry().thumbOn);
}

TEST_F(SwitchesTest, SettingsControlFlipsTheSettingOnlyWhenItsValueIsKnown) {
    FakeEditorHost host;
    CommandRecordingParent tab;
    CommandProtocolSettingsControl control(host, "Product", "Kill dry", "ON", "OFF");
    tab.setSize(300, 130);
    tab.addAndMakeVisible(control);
    control.setBounds(tab.getLocalBounds());
    auto& dip = control.getSwitch();

    control.handleCommandMessage(dip.commandId);  // no value yet
    EXPECT_FALSE(dip.isOn);
    EXPECT_TRUE(host.settings.empty());

    control.valueKnown = true;
    // With the value now known, the id is the one thing left that can stop the flip.
    control.handleCommandMessage(dip.commandId + 1);  // another switch's id
    EXPECT_FALSE(dip.isOn);

    control.handleCommandMessage(dip.commandId);
    EXPECT_TRUE(dip.isOn);
    EXPECT_EQ((host.settings[{"Product", "Kill dry"}]), 1);
    control.handleCommandMessage(dip.commandId);
    // The entry held 1 just before, so 0 shows that the second flip was written too.
    EXPECT_EQ((host.settings[{"Product", "Kill dry"}]), 0);
    deliverMessages();
    // Two ids for the two flips: neither of the refused calls above was passed on to the tab.
    EXPECT_EQ(tab.received, std::vector<int>(2, dip.commandId));

    tab.setEnabled(false);
    // Disabling the tab disables its children as well. The second flip left isOn false, so a flip
    // here would show as true.
    control.handleCommandMessage(dip.commandId);
    EXPECT_FALSE(dip.isOn);
}

TEST_F(SwitchesTest, SwitchPictures) {
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    juce::Component canvas;
    GenericOnOff off("Off switch");
    GenericOnOff on("On switch");
    on.isOn = true;
    GenericOnOff disabled("Disabled switch");
    disabled.setEnabled(false);
    VirtualDipSwitch virtualDip("BYPASS", "TRUE");
    virtualDip.isOn = true;
    DipSwitch dip;
    dip.setCaptions("KILL DRY", "NORMAL");
    int x = 10;
    for (auto* c : {(juce::Component*)&off, (juce::Component*)&on, (juce::Component*)&disabled}) {
        canvas.addAndMakeVisible(c);
        // The switches start at x = 10, 210 and 410. The pixels compared at the end are 50 px into
        // the first and third, right of the off thumb, which ends at 32.
        c->setBounds(x, 10, 180, 68);
        x += 200;
    }
    canvas.addAndMakeVisible(virtualDip);
    virtualDip.setBounds(10, 80, 280, 130);
    canvas.addAndMakeVisible(dip);
    dip.setBounds(310, 80, 280, 130);
    canvas.setSize(620, 220);

    const auto image = uitest::render(canvas, juce::Colour(0xff16323f));
    EXPECT_TRUE(uitest::writeArtifact(image, "editor-switches.png"));
    // The enabled and the disabled tracks differ.
    EXPECT_NE(image.getPixelAt(10 + 50, 10 + 34 + 16), image.getPixelAt(410 + 50, 10 + 34 + 16));
}

}  // namespace
}  // namespace ui::editor
