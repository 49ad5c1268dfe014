/*
 * Checks the navigation bar by driving real `ui::NavigationBar` objects and comparing button
 * state, layout, rendered pixels and the commands they send. The fixture keeps JUCE running for
 * each test, and `click` delivers a button's click synchronously, so results can be checked on the
 * next line without running a message loop. Commands end up in a `CommandRecorder`, whose
 * `performed` list is compared in order. Tests that need a fully dressed bar share
 * `setUpLibraryBar`, and the rendering test also writes images for viewing.
 */
#include "CommandRecorder.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/NavigationBar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class NavigationBarTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so a machine with no fonts fails at
    // once instead of in the caption colour checks.
    void SetUp() override { ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0); }

    // A click as the mouse gives it: through the button's own click handling,
    // which keeps a selected radio button on and turns the others off.
    static void click(juce::Button& button) {
        // `Button` declares this handler protected while `Component` has it public, so the cast
        // gives access; the call is virtual and still reaches the button's own override.
        static_cast<juce::Component&>(button).handleCommandMessage(kButtonClickMessage);
    }

    // The message JUCE's buttons post to themselves for a click.
    static constexpr int kButtonClickMessage = 0x2f3f4f99;

    // Constructed with the fixture and destroyed after the test body, so JUCE outlives the bars,
    // images and recorders the tests hold as locals.
    juce::ScopedJuceInitialiser_GUI juce;
};

// Packs the four connection flags into one value, so a single comparison also fails on an edge
// that is connected but should not be.
int edges(const juce::Button& button) {
    return (button.isConnectedOnLeft() ? juce::Button::ConnectedOnLeft : 0) |
           (button.isConnectedOnRight() ? juce::Button::ConnectedOnRight : 0) |
           (button.isConnectedOnTop() ? juce::Button::ConnectedOnTop : 0) |
           (button.isConnectedOnBottom() ? juce::Button::ConnectedOnBottom : 0);
}

// The library pane's bar: five buttons, the third one selected at start.
void setUpLibraryBar(ui::NavigationBar& bar) {
    // The three arrays run in parallel by button index. Command ids are not in ascending order:
    // index 2 sends 0x300030 and index 3 sends 0x300020.
    const char* names[] = {"user", "library", "templates", "favorites", "pedal"};
    const char* captions[] = {"User", "Library", "Templates", "Favorites", "Pedal"};
    const int commands[] = {0x300000, 0x300010, 0x300030, 0x300020, 0x300025};
    for (int i = 0; i < 5; ++i) {
        bar.setButton(i, captions[i], commands[i]);
        // For index 0 the stem is "menuuser", giving the resource names "menuuseractive_png" and
        // "menuuserinactive_png".
        const juce::String stem = juce::String("menu") + names[i];
        bar.setButtonImages(ui::getImageResource((stem + "active_png").toRawUTF8()),
                            ui::getImageResource((stem + "inactive_png").toRawUTF8()), i);
    }
}

TEST_F(NavigationBarTest, ButtonsAreConnectedToTheirNeighbours) {
    const ui::NavigationBar one(1, 0);
    EXPECT_EQ(edges(*one.getButton(0)), 0);
    const ui::NavigationBar three(3, 1);
    EXPECT_EQ(edges(*three.getButton(0)), juce::Button::ConnectedOnRight);
    EXPECT_EQ(edges(*three.getButton(1)), juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    EXPECT_EQ(edges(*three.getButton(2)), juce::Button::ConnectedOnLeft);
    EXPECT_FALSE(three.getButton(0)->getToggleState());
    EXPECT_TRUE(three.getButton(1)->getToggleState());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(three.getButton(i)->getClickingTogglesState());
}

TEST_F(NavigationBarTest, EachBarIsARadioGroupOfItsOwn) {
    ui::NavigationBar first(2, 0);
    ui::NavigationBar second(2, 0);
    const int group = first.getButton(0)->getRadioGroupId();
    // JUCE treats group id 0 as no group at all, so the id must be at least 1 for the buttons to
    // exclude each other.
    EXPECT_GE(group, 1);
    EXPECT_EQ(first.getButton(1)->getRadioGroupId(), group);
    // Holds because the two bars are built one right after the other; another bar constructed in
    // between would take this number.
    EXPECT_EQ(second.getButton(0)->getRadioGroupId(), group + 1);

    CommandRecorder recorder({1, 2});
    first.setButton(1, "B", 2);
    click(*first.getButton(1));
    EXPECT_TRUE(first.getButton(1)->getToggleState());
    EXPECT_FALSE(first.getButton(0)->getToggleState());
    // Both bars have their first button on, so a shared group would have switched this one off
    // with the click above.
    EXPECT_TRUE(second.getButton(0)->getToggleState());
}

TEST_F(NavigationBarTest, ClicksInvokeTheCommandOfTheButtonTheyLeaveOn) {
    CommandRecorder recorder({0x300000, 0x300010, 0x300030, 0x300020, 0x300025});
    ui::NavigationBar bar(5, 2);
    setUpLibraryBar(bar);

    click(*bar.getButton(2));  // the selected one: its command again
    EXPECT_EQ(recorder.performed, std::vector<juce::CommandID>({0x300030}));
    // This click also turns button 2 off. If a button going off sent its command too, a second
    // 0x300030 would show up in the list.
    click(*bar.getButton(0));  // another one: only its command, once
    EXPECT_EQ(recorder.performed, std::vector<juce::CommandID>({0x300030, 0x300000}));
    EXPECT_FALSE(bar.getButton(2)->getToggleState());
    bar.getButton(4)->setToggleState(true, juce::sendNotification);  // selecting from code acts like a click
    EXPECT_EQ(recorder.performed.back(), 0x300025);
    EXPECT_EQ(recorder.performed.size(), 3u);
}

TEST_F(NavigationBarTest, OutOfRangeIndicesAndMissingImagesAreIgnored) {
    ui::NavigationBar bar(2, 0);
    // With two buttons the valid indices are 0 and 1, so -1 and 2 test both borders. Button 0
    // keeps its empty text and button 1 its command 0, which shows that neither call was
    // redirected to a neighbour.
    bar.setButton(-1, "X", 5);
    bar.setButton(2, "X", 5);
    EXPECT_EQ(bar.getButton(0)->getButtonText(), "");
    EXPECT_EQ(bar.getButton(1)->getCommandId(), 0);
    const juce::Image valid = ui::getImageResource("menuuseractive_png");
    // One valid and one null image do not count as a pair.
    bar.setButtonImages(valid, juce::Image(), 0);
    EXPECT_FALSE(bar.getButton(0)->hasBothImages());
    bar.setButtonImages(valid, valid, 7);
    bar.setButtonImages(valid, valid, 1);
    EXPECT_TRUE(bar.getButton(1)->hasBothImages());
}

TEST_F(NavigationBarTest, ButtonsShareTheWidthAndImagesAreDrawnAtAQuarter) {
    // Integer division gives each button 100 / 3 = 33 pixels, so the third starts at 66 and the
    // last pixel column stays unused.
    EXPECT_EQ(ui::NavigationBar::getButtonBounds(0, 3, 100, 60), juce::Rectangle<int>(0, 0, 33, 60));
    EXPECT_EQ(ui::NavigationBar::getButtonBounds(2, 3, 100, 60), juce::Rectangle<int>(66, 0, 33, 60));
    // A negative bar size still yields a position, -9 / 3 = -3, but width and height stop at 0.
    EXPECT_EQ(ui::NavigationBar::getButtonBounds(1, 3, -9, -4), juce::Rectangle<int>(-3, 0, 0, 0));

    ui::NavigationBar bar(5, 2);
    setUpLibraryBar(bar);
    bar.setBounds(0, 0, 400, 80);
    EXPECT_EQ(bar.getButton(1)->getBounds(), juce::Rectangle<int>(80, 0, 80, 80));
    // Relative to the button, not the bar: (80 - 48) / 2 = 16 centres the image across the 80
    // pixel width.
    EXPECT_EQ(bar.getButton(1)->getImageBounds(), juce::Rectangle<int>(16, 8, 48, 48));
}

// The bar as the library shows it, and each button on and off, with and
// without images, for a person to look at; the active caption is checked.
TEST_F(NavigationBarTest, RendersTheBarAndEveryButtonState) {
    ui::NavigationBar bar(5, 2);
    setUpLibraryBar(bar);
    bar.setBounds(0, 0, 400, 80);
    const juce::Image barImage = uitest::render(bar, ui::palette::darkest);
    EXPECT_TRUE(uitest::writeArtifact(barImage, "navigation-bar.png"));

    // Four slots of 100 pixels: the selected and an unselected library button, each 80 wide, then
    // the plain bar filling the last two slots with its own pair.
    juce::Image canvas(juce::Image::RGB, 4 * 100, 80, true);
    juce::Graphics g(canvas);
    g.fillAll(ui::palette::darkest);
    ui::NavigationBar plain(2, 0);
    plain.setButton(0, "On", 1);
    plain.setButton(1, "Off", 2);
    plain.setBounds(0, 0, 200, 80);
    g.drawImageAt(uitest::render(*bar.getButton(2), ui::palette::darkest), 0, 0);
    g.drawImageAt(uitest::render(*bar.getButton(3), ui::palette::darkest), 100, 0);
    g.drawImageAt(uitest::render(plain, ui::palette::darkest), 200, 0);
    EXPECT_TRUE(uitest::writeArtifact(canvas, "navigation-button-states.png"));

    // The selected caption is near white, the others the dim blue-grey.
    auto hasColour = [](const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour) {
        // One matching pixel is enough, since smoothed text has few pixels in the full caption
        // colour; the tolerance of 12 absorbs small rendering differences.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (uitest::isNear(image.getPixelAt(x, y), colour, 12))
                    return true;
        return false;
    };
    // Buttons are 400 / 5 = 80 wide, so x 160 is the selected third button and x 80 the unselected
    // second; rows 52 to 71 cover the caption.
    EXPECT_TRUE(hasColour(barImage, {160, 52, 80, 20}, juce::Colour(0xffe2e2e2)));
    EXPECT_FALSE(hasColour(barImage, {80, 52, 80, 20}, juce::Colour(0xffe2e2e2)));
    EXPECT_TRUE(hasColour(barImage, {80, 52, 80, 20}, juce::Colour(ui::NavigationBarButton::kInactiveCaptionColour)));
}

// Relative luminance contrast of two opaque colours, 1 to 21.
double contrast(juce::Colour a, juce::Colour b) {
    auto luminance = [](juce::Colour c) {
        // Undoes the sRGB curve, as luminance weights apply to linear light; dark values use the
        // straight segment of the curve.
        auto channel = [](juce::uint8 v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white gives 1 and black 0.
        return 0.2126 * channel(c.getRed()) + 0.7152 * channel(c.getGreen()) + 0.0722 * channel(c.getBlue());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger value as numerator makes the argument order irrelevant. White on black
    // gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(NavigationBarTest, CaptionsOfUnchosenTabsAreReadableOnTheBar) {
    // 4.5 is the WCAG AA minimum for normal-sized text.
    EXPECT_GE(contrast(juce::Colour(ui::NavigationBarButton::kInactiveCaptionColour), ui::palette::darkest), 4.5);
}

TEST_F(NavigationBarTest, AChoiceMadeElsewhereMovesTheSelectionWithoutACommand) {
    CommandRecorder commands({0x300000, 0x300010, 0x300030, 0x300020, 0x300025});
    ui::NavigationBar bar(5, 2);
    setUpLibraryBar(bar);
    bar.selectButton(4);
    EXPECT_EQ(bar.getSelectedButton(), 4);
    EXPECT_FALSE(bar.getButton(2)->getToggleState());
    bar.selectButton(7);  // outside the bar: nothing changes
    EXPECT_EQ(bar.getSelectedButton(), 4);
    // Checked last so it covers both calls: unlike `setToggleState` with a notification,
    // `selectButton` moves the selection silently.
    EXPECT_TRUE(commands.performed.empty());
}

}  // namespace
