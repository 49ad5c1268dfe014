/*
 * Paints button components into an image over a known background colour and compares single pixels
 * with the colours expected there. Most tests set a button's text and state, draw it through the
 * fixture's paint helper, then probe points chosen to hit the body, the edge or a mark; a
 * tolerance allows for blended edges. Geometry that a button exposes as a static function is
 * checked by numbers instead, without drawing. State carries over from one step to the next within
 * a test, so the order of the setters matters. The last test lays many buttons out on one panel
 * and writes the picture to a file.
 */
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/CheckBoxButton.h"
#include "ui/pages/CustomTextButton.h"
#include "ui/pages/HyperLinkButtonWithImageAndBorder.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"
#include "ui/pages/ImageButtonNoBorder.h"
#include "ui/pages/ImageButtonWithBorder.h"
#include "ui/pages/LFOButton.h"
#include "ui/pages/ListRowImageButton.h"
#include "ui/pages/ListSettingsButton.h"
#include "ui/pages/MappingCurveSelectButton.h"
#include "ui/pages/RadioButton.h"
#include "ui/pages/RedButton.h"
#include "ui/pages/SwitchButton.h"
#include "ui/pages/WhiteButton.h"

#include <gtest/gtest.h>

namespace {

const juce::Colour kRed(0xff9b0000);
const juce::Colour kWhite(0xffffffff);
// Differs from every button colour tested here, so a pixel that still has it shows that nothing
// was drawn there.
const juce::Colour kBackground(0xff102030);

// GoogleTest builds a new fixture for each test, so no button or toolkit state passes from one
// test to another.
class ButtonsTest : public ::testing::Test {
protected:
    // Captions need a typeface. A fatal assertion in SetUp keeps the test body from running, so a
    // machine without fonts gives one clear failure here rather than puzzling pixel mismatches.
    void SetUp() override { ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0); }

    // The size must be set before rendering, since the buttons draw to their current bounds. With
    // the origin at 0, 0 and no offset, the coordinates probed in the image are the button's own.
    static juce::Image paint(juce::Component& component, int w, int h) {
        component.setBounds(0, 0, w, h);
        return uitest::render(component, kBackground);
    }

    // Keeps JUCE's GUI side running for as long as the fixture lives. Components made in a test
    // body are locals, so they are gone before this member shuts it down.
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(ButtonsTest, RedButtonIsRedOrAWhiteCancelWithARedOutline) {
    ui::RedButton ok("OK");
    ok.setButtonText("OK");
    juce::Image image = paint(ok, 120, 40);
    // The probe sits at half the height and 6 pixels in: past the edge, but left of the centred
    // caption, so it reads the body colour.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(6, 20), kRed));

    ui::RedButton cancel("Cancel");
    cancel.setButtonText("Cancel");
    image = paint(cancel, 120, 40);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(6, 20), kWhite));
    // The middle of the top edge and the middle of the left edge, both far from the corners, where
    // a curve would let the background through.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 0), kRed, 20));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 20), kRed, 20));

    // Both kinds end in the same pale body, so a disabled Cancel is no longer white.
    for (auto* button : {&ok, &cancel}) {
        button->setEnabled(false);
        image = paint(*button, 120, 40);
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(6, 20), juce::Colour(0xffe4b6b2)));
    }
}

// The button Return presses carries a ring inside its edge in its caption's
// colour, drawn by the application's look-and-feel; a disabled one does not.
TEST_F(ButtonsTest, TheDefaultDialogButtonCarriesARingInsideItsEdge) {
    ui::qz_LookAndFeel lookAndFeel;
    // The ring takes the caption's colour, so body and ring swap between the two rows: white on
    // red for Done, red on white for Cancel.
    struct Case {
        const char* text;
        juce::Colour body, ring;
    };
    for (const auto& c : {Case{"Done", kRed, kWhite}, Case{"Cancel", kWhite, kRed}}) {
        ui::RedButton button(c.text);
        button.setButtonText(c.text);
        button.setLookAndFeel(&lookAndFeel);
        // Three pixels in from the left edge at half the height, where the ring runs. The same
        // point is read in all three states, so a change of colour comes from the ring or the body
        // and not from the place.
        const auto ringAt = [](const juce::Image& image) { return image.getPixelAt(3, 20); };
        EXPECT_TRUE(uitest::isNear(ringAt(paint(button, 120, 40)), c.body)) << c.text;
        button.setDefault(true);
        EXPECT_TRUE(uitest::isNear(ringAt(paint(button, 120, 40)), c.ring, 40)) << c.text;
        // The button is still the default one here, so the pale pixel shows that being disabled
        // suppresses the ring.
        button.setEnabled(false);
        EXPECT_TRUE(uitest::isNear(ringAt(paint(button, 120, 40)), juce::Colour(0xffe4b6b2))) << c.text;
        // JUCE expects no component to refer to a look-and-feel when that is deleted, so the
        // button lets go of it first.
        button.setLookAndFeel(nullptr);
    }
}

// White while it takes clicks; pale, as the red buttons, while it or what
// holds it is disabled. The caption stays red.
TEST_F(ButtonsTest, WhiteButtonIsWhiteAndPaleWhileDisabled) {
    const struct {
        const char* what;
        bool enabled, parentEnabled;
        juce::Colour body;
    } cases[] = {
        {"enabled", true, true, kWhite},
        {"disabled", false, true, juce::Colour(0xffe4b6b2)},
        {"in a disabled form", true, false, juce::Colour(0xffe4b6b2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the button so that it is destroyed after it; a JUCE parent does not own
        // the children added this way.
        juce::Component form;
        ui::WhiteButton button("Cancel");
        button.setButtonText("Cancel");
        form.addAndMakeVisible(button);
        button.setEnabled(c.enabled);
        // In JUCE a component counts as enabled when it and all its parents are. The third case
        // leaves the button's own flag on and disables the form alone.
        form.setEnabled(c.parentEnabled);
        const juce::Image image = paint(button, 120, 40);
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(6, 20), c.body));
        // Rounded corners.
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 0), kBackground, 40));
        // Where the letters fall depends on the font, so the whole middle row is scanned and one
        // reddish pixel is enough. The wide tolerance accepts the softened edges of thin strokes.
        int red = 0;
        for (int x = 0; x < 120; ++x)
            red += uitest::isNear(image.getPixelAt(x, 20), kRed, 60) ? 1 : 0;
        EXPECT_GT(red, 0);
    }
}

TEST_F(ButtonsTest, ImageAndTextGroupIsCentred) {
    // Text, gap and picture are centred as one group: 100 + 20 + 20 = 140, and (300 - 140) / 2 =
    // 80. The text ends at 180, the gap brings the picture to 200, and (40 - 20) / 2 = 10 is its
    // top.
    auto layout = ui::ImageAndTextButtonWithBorder::layoutGroup(300, 40, 100, 20.0f, 20.0f, false);
    EXPECT_EQ(layout.textX, 80);
    EXPECT_EQ(layout.imageBounds, juce::Rectangle<int>(200, 10, 20, 20));
    layout = ui::ImageAndTextButtonWithBorder::layoutGroup(300, 40, 100, 20.0f, 20.0f, true);
    // Here the text is centred by itself: (300 - 100) / 2 = 100.
    EXPECT_EQ(layout.textX, 100);
    layout = ui::ImageAndTextButtonWithBorder::layoutGroup(300, 40, 100, 0.0f, 0.0f, false);
    // A picture of no size still leaves its gap in the group: 100 + 20 = 120, half of which is 60,
    // so the text starts at 90.
    EXPECT_EQ(layout.textX, 150 - 60);
}

TEST_F(ButtonsTest, ImageAndTextButtonReducesItsImageOnResize) {
    ui::ImageAndTextButtonWithBorder button("Import");
    button.setButtonText("Import");
    juce::Image image(juce::Image::ARGB, 32, 32, true);
    image.clear(image.getBounds(), juce::Colours::orange);
    // A null image is accepted and leaves the button without a picture; the proportion given with
    // it does not matter.
    button.setImage(juce::Image(), 0.9f);
    EXPECT_FALSE(button.getImage().isValid());
    button.setImage(image, 0.5f);
    button.setBounds(0, 0, 300, 40);
    // The proportion applies to the button's height, not to the picture's: 40 * 0.5 = 20, whereas
    // half of the 32 pixel source would be 16.
    EXPECT_EQ(button.getImage().getWidth(), 20);
    EXPECT_EQ(button.getImage().getHeight(), 20);
    const juce::Image painted = uitest::render(button, kBackground);
    // The border runs along y = 1, half over each of the first two rows.
    EXPECT_TRUE(
        uitest::isNear(painted.getPixelAt(150, 1), kBackground.interpolatedWith(juce::Colour(0xff2a657b), 0.5f), 12));
    // Just inside the border the background shows through, as the body is not filled.
    EXPECT_TRUE(uitest::isNear(painted.getPixelAt(150, 5), kBackground));
}

TEST_F(ButtonsTest, ListRowButtonsShowTheirPictureAndCaption) {
    EXPECT_EQ(ui::ListRowImageButton::getCaptionBounds(60, 60), juce::Rectangle<int>(0, 45, 60, 6));
    ui::DeleteButton button("delete");
    const juce::Image image = paint(button, 60, 60);
    int changed = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            changed += image.getPixelAt(x, y) != kBackground ? 1 : 0;
    // The caption strip holds at most 60 * 6 = 360 pixels, so more than 500 changed ones need the
    // picture to be drawn as well.
    EXPECT_GT(changed, 500);
}

TEST_F(ButtonsTest, SettingsDotsStackAtTheRightEdge) {
    // The middle dot is centred in the height, (52 - 4) / 2 = 24, and the others sit 9.2 above and
    // below it, at 14.8 and 33.2. Each column ends at 86 + 4 = 90, ten short of the right edge.
    const auto dots = ui::ListSettingsButton::getDotBounds(100, 52);
    EXPECT_FLOAT_EQ(dots[0].getX(), 86.0f);
    EXPECT_FLOAT_EQ(dots[0].getWidth(), 4.0f);
    EXPECT_FLOAT_EQ(dots[1].getY(), 24.0f);
    EXPECT_NEAR(dots[0].getY(), 24.0f - 9.2f, 1e-4);
    EXPECT_NEAR(dots[2].getY(), 24.0f + 9.2f, 1e-4);
}

TEST_F(ButtonsTest, CurveDiscShowsItsRingOnlyWhenOn) {
    ui::MappingCurveSelectButton curve;
    curve.curveColour = juce::Colour(0xff70a0e0);
    curve.setToggleState(true, juce::dontSendNotification);
    juce::Image image = paint(curve, 30, 30);
    // Three probes go inwards along the middle row: the ring in the full colour, the darker band
    // within it, and the black centre.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(1, 15), curve.curveColour, 40));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(5, 15), curve.curveColour.darker(0.75f), 40));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(15, 15), juce::Colours::black));
    // JUCE divides each channel by 1 + amount, so 0.75 gives a factor of 4/7: 0x70 is 112, and 112
    // * 4 / 7 = 64.
    EXPECT_EQ(curve.curveColour.darker(0.75f).getRed(), 0x70 * 4 / 7);

    curve.setToggleState(false, juce::dontSendNotification);
    image = paint(curve, 30, 30);
    // Switched off, the disc is smaller: x = 3 is bare background, and the plain colour is met
    // further in, at 9.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(3, 15), kBackground));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(9, 15), curve.curveColour, 40));

    ui::LFOButton lfo;
    // The first colour fills the inactive disc, the second is the dark band that shows while the
    // button is active. The disc stays at the left end of the wider button, so the probes match
    // those of the curve disc.
    lfo.setColours(juce::Colour(0xff527bb6), juce::Colour(0xff21395a));
    lfo.active = false;
    image = paint(lfo, 120, 30);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(3, 15), kBackground));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(9, 15), juce::Colour(0xff527bb6), 40));
    lfo.active = true;
    image = paint(lfo, 120, 30);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(5, 15), juce::Colour(0xff21395a), 40));
}

TEST_F(ButtonsTest, CheckAndRadioMarksFollowTheToggleAndFadeWhenDisabled) {
    const juce::Colour mark(0xff67c7ea);
    ui::CheckBoxButton check;
    ui::RadioButton radio;
    // Both kinds derive from juce::ToggleButton and put their mark at the same place, so one loop
    // and one probe serve for both.
    for (juce::ToggleButton* button :
         {static_cast<juce::ToggleButton*>(&check), static_cast<juce::ToggleButton*>(&radio)}) {
        button->setButtonText("Guitar");
        button->setToggleState(true, juce::dontSendNotification);
        EXPECT_TRUE(uitest::isNear(paint(*button, 160, 30).getPixelAt(11, 15), mark, 10));
        button->setEnabled(false);
        const juce::Colour faded = paint(*button, 160, 30).getPixelAt(11, 15);
        // Half opacity puts the faded mark midway between background and mark: red, for example,
        // is (16 + 103) / 2, about 59.
        EXPECT_TRUE(uitest::isNear(faded, kBackground.interpolatedWith(mark, 0.5f), 10));
        // Enabled again before the toggle is cleared, so the missing mark is due to the toggle and
        // not to fading.
        button->setEnabled(true);
        button->setToggleState(false, juce::dontSendNotification);
        EXPECT_TRUE(uitest::isNear(paint(*button, 160, 30).getPixelAt(11, 15), kBackground));
    }
}

// On and off differ where the eye looks: the track's colour, the knob's side
// and the word beside them.
TEST_F(ButtonsTest, SwitchShowsItsStateInTrackKnobAndWord) {
    ui::SwitchButton button("Stay logged in");
    const struct {
        bool on;
        juce::Colour track;
        const char* text;
    } states[] = {
        {true, ui::palette::skyBlue, "On - Stay logged in"},
        {false, ui::palette::darkGreyBlue, "Off - Stay logged in"},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.text);
        button.setToggleState(state.on, juce::dontSendNotification);
        const auto image = paint(button, 240, 30);
        // The track's middle, between the knob's two places.
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(25, 15), state.track, 10));
        // The knob's centre lies near 36 when on and 14 when off, equally far from the track probe
        // at 25. The check asks just that the pixel is not track-coloured, leaving the knob's own
        // colour open.
        const auto knobSide = image.getPixelAt(state.on ? 36 : 14, 15);
        EXPECT_FALSE(uitest::isNear(knobSide, state.track, 30));
        EXPECT_EQ(button.getStateText(), juce::String(state.text));
    }
    // The loop ended with the switch off. With no caption the state word stands alone, without the
    // dash that would join the two.
    button.setButtonText({});
    EXPECT_EQ(button.getStateText(), "Off");
}

// A caption-only button draws no body, so the pointer tells it from a label.
TEST_F(ButtonsTest, ACaptionOnlyButtonShowsAHandUnderThePointer) {
    ui::CustomTextButton button;
    button.setButtonText("log out");
    EXPECT_EQ(button.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
}

TEST_F(ButtonsTest, JoinedSideSquaresOnlyThatSide) {
    // The half touching the joined side is returned, the part whose corners are to be square: for
    // "top", 40 wide and 30 / 2 = 15 high.
    EXPECT_EQ(ui::ImageButtonNoBorder::getJoinedHalf("top", 40, 30), juce::Rectangle<int>(0, 0, 40, 15));
    EXPECT_EQ(ui::ImageButtonNoBorder::getJoinedHalf("bottom", 40, 30), juce::Rectangle<int>(0, 15, 40, 15));
    EXPECT_EQ(ui::ImageButtonNoBorder::getJoinedHalf("left", 40, 30), juce::Rectangle<int>(0, 0, 20, 30));
    EXPECT_EQ(ui::ImageButtonNoBorder::getJoinedHalf("right", 40, 30), juce::Rectangle<int>(20, 0, 20, 30));
    EXPECT_TRUE(ui::ImageButtonNoBorder::getJoinedHalf("", 40, 30).isEmpty());
    // A name that is none of the four sides yields an empty rectangle, so nothing is squared.
    EXPECT_TRUE(ui::ImageButtonNoBorder::getJoinedHalf("middle", 40, 30).isEmpty());

    ui::ImageButtonNoBorder button;
    button.joinedSide = "top";
    const juce::Image image = paint(button, 40, 30);
    // At the joined top the body reaches right into the corner, while the bottom corner is still
    // rounded and shows the background.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 0), ui::palette::darkest));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 29), kBackground, 40));
}

// Every self-painting button in its states, and the standard text button
// through the look-and-feel, for a person to look at.
TEST_F(ButtonsTest, ButtonStatesArtifact) {
    // Declared first so that it outlives the panel and the buttons, which are destroyed in reverse
    // order.
    ui::qz_LookAndFeel lookAndFeel;
    juce::Component panel;
    // Children without a look-and-feel of their own use their parent's, so setting it on the panel
    // covers them all.
    panel.setLookAndFeel(&lookAndFeel);
    panel.setBounds(0, 0, 740, 330);

    juce::TextButton plain("Plain");
    plain.setButtonText("Plain");
    ui::RedButton red("Save"), cancel("Cancel"), redDisabled("Save");
    red.setButtonText("Save");
    cancel.setButtonText("Cancel");
    redDisabled.setButtonText("Save");
    redDisabled.setEnabled(false);
    ui::WhiteButton white("Log in"), whiteDisabled("Cancel");
    white.setButtonText("Log in");
    whiteDisabled.setButtonText("Cancel");
    whiteDisabled.setEnabled(false);
    ui::ImageAndTextButtonWithBorder imported("Import");
    imported.setButtonText("Import");
    imported.setImage(ui::getImageResource("importscxml_png"), 0.7f);
    ui::ImageAndTextButtonWithBorder textOnly("Done");
    textOnly.setButtonText("Done");
    textOnly.setTextOnly(true);
    ui::DeleteButton del("delete");
    ui::CopyButton copy("copy");
    ui::RenameButton rename("rename");
    ui::ListSettingsButton dots("settings");
    dots.dotColour = ui::palette::nearWhite;
    ui::MappingCurveSelectButton curveOn, curveOff;
    curveOn.curveColour = curveOff.curveColour = juce::Colour(0xffe34f3d);
    curveOn.setToggleState(true, juce::dontSendNotification);
    ui::LFOButton lfo1, lfo2;
    lfo1.setButtonText("LFO 1");
    lfo1.setColours(juce::Colour(0xff527bb6), juce::Colour(0xff21395a));
    lfo2.setButtonText("LFO 2");
    lfo2.setColours(juce::Colour(0xffbe9f5c), juce::Colour(0xff8b7037));
    lfo2.active = false;
    ui::CustomTextButton custom;
    custom.setButtonText("Forgot password?");
    ui::CheckBoxButton checkOn, checkOff;
    checkOn.setButtonText("Do not show again");
    checkOn.setToggleState(true, juce::dontSendNotification);
    checkOff.setButtonText("Do not show again");
    ui::RadioButton radioOn, radioOff;
    radioOn.setButtonText("Guitar");
    radioOn.setToggleState(true, juce::dontSendNotification);
    radioOff.setButtonText("Bass");
    ui::HyperLinkButtonWithImageAndBorder link(ui::getImageResource("videoicon_png"), {});
    ui::ImageButtonWithBorder favourite;
    const juce::Image star = ui::getImageResource("buttonfavouriteon2x_png");
    // The first flag keeps the button from resizing itself to the picture, so the bounds from the
    // table below hold; the next two scale the picture to the button and keep its proportions. The
    // same star serves for the normal, hover and pressed states.
    favourite.setImages(false, true, true, star, 1.0f, {}, star, 1.0f, {}, star, 1.0f, {});

    // The bounds are in panel coordinates and must stay inside its 740 by 330, or a button is cut
    // off in the picture. The pixel checks at the end depend on the first row's positions.
    const std::pair<juce::Component*, juce::Rectangle<int>> layout[] = {
        {&plain, {20, 20, 110, 36}},        {&red, {140, 20, 110, 36}},       {&cancel, {260, 20, 110, 36}},
        {&redDisabled, {380, 20, 110, 36}}, {&white, {500, 20, 110, 36}},     {&whiteDisabled, {620, 20, 110, 36}},
        {&imported, {20, 76, 230, 44}},     {&textOnly, {260, 76, 110, 44}},  {&del, {380, 70, 60, 60}},
        {&copy, {450, 70, 60, 60}},         {&rename, {520, 70, 60, 60}},     {&dots, {590, 70, 40, 60}},
        {&curveOn, {20, 150, 30, 30}},      {&curveOff, {60, 150, 30, 30}},   {&lfo1, {110, 150, 130, 30}},
        {&lfo2, {250, 150, 130, 30}},       {&custom, {390, 150, 200, 30}},   {&checkOn, {20, 200, 220, 30}},
        {&checkOff, {250, 200, 220, 30}},   {&radioOn, {20, 250, 150, 30}},   {&radioOff, {180, 250, 150, 30}},
        {&link, {480, 200, 80, 80}},        {&favourite, {580, 200, 80, 80}},
    };
    for (const auto& [component, bounds] : layout) {
        panel.addAndMakeVisible(component);
        component->setBounds(bounds);
    }
    // The check box caption is black: it sits on a light card in its dialog.
    juce::Image image(juce::Image::RGB, 740, 330, true);
    {
        // The inner scope ends the graphics context before the image is written and read, so all
        // drawing has reached it by then.
        juce::Graphics g(image);
        g.fillAll(ui::palette::darkest);
        g.setColour(juce::Colour(0xffe2e2e2));
        // Painted before the panel so that it lies behind the check boxes, which span x 20 to 470
        // and y 200 to 230.
        g.fillRoundedRectangle(10.0f, 195.0f, 470.0f, 40.0f, 6.0f);
        // Draws the panel and its visible children straight into the image, so no window has to be
        // opened.
        panel.paintEntireComponent(g, true);
    }
    panel.setLookAndFeel(nullptr);
    EXPECT_TRUE(uitest::writeArtifact(image, "button-states.png"));
    // The red and cancel buttons as the dialogs show them.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(146, 38), kRed));
    // As in the single-button tests, 6 pixels in at half the height: 260 + 6 = 266 and 20 + 36 / 2
    // = 38.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(266, 38), kWhite));
    // The plain JUCE button has no painting of its own in this test, so this colour shows that the
    // panel's look-and-feel reached it.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(26, 38), juce::Colour(0xff16323f)));
}

}  // namespace
