/*
 * Checks the look-and-feel in three ways: by asking it for values (colours, text areas, corner
 * radii, window buttons), by calling its drawing methods on an image, and by rendering real
 * widgets that use it. Most drawing checks sample a few pixels at places chosen from the widget's
 * size, or count pixels where the exact edge depends on anti-aliasing. Widgets borrow the
 * fixture's look-and-feel and are detached from it again once drawn. Two tests also write a
 * picture for a person to judge.
 */
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

namespace {

class LookAndFeelTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, so a machine without fonts is reported as such
    // and not as wrong pixels.
    void SetUp() override { ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0); }

    // Draws the button alone on black, so black in the result means unpainted. The bounds given
    // here replace those the caller set, and the button leaves with no look-and-feel of its own.
    juce::Image renderButton(juce::TextButton& button, int w = 120, int h = 40) {
        button.setLookAndFeel(&lookAndFeel);
        button.setBounds(0, 0, w, h);
        const juce::Image image = uitest::render(button, juce::Colours::black);
        button.setLookAndFeel(nullptr);
        return image;
    }

    // Declared before the look-and-feel, so that JUCE is started before it is built and shut down
    // only after it is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
};

TEST_F(LookAndFeelTest, ColourTable) {
    // Whole ARGB values are compared, so alpha counts too: the focused outline of a text editor
    // has to be fully transparent, not just black.
    const std::pair<int, juce::uint32> table[] = {
        {juce::Slider::thumbColourId, 0xffffffff},
        {juce::Slider::trackColourId, 0xffcfcfcf},
        {juce::Slider::textBoxOutlineColourId, 0xff808080},
        {juce::Slider::rotarySliderFillColourId, 0xffcfcfcf},
        {0x2000003, 0xff445b65},
        {juce::ComboBox::backgroundColourId, 0xffcfcfcf},
        {juce::ComboBox::outlineColourId, 0xff999999},
        {juce::ComboBox::textColourId, 0xffcfcfcf},
        {juce::ComboBox::arrowColourId, 0xffcfcfcf},
        {juce::HyperlinkButton::textColourId, 0xffb2b2b2},
        {juce::PopupMenu::backgroundColourId, 0xff0e222c},
        {juce::PopupMenu::textColourId, 0xffcfcfcf},
        {juce::PopupMenu::highlightedBackgroundColourId, 0xff445b65},
        {juce::TextEditor::backgroundColourId, 0xff999999},
        {juce::TextEditor::textColourId, 0xff333333},
        {juce::TextEditor::outlineColourId, 0xff999999},
        {juce::TextEditor::focusedOutlineColourId, 0x00000000},
        {juce::TextEditor::highlightColourId, 0xffcfcfcf},
        {juce::TextEditor::highlightedTextColourId, 0xff16323f},
        {juce::DrawableButton::textColourOnId, 0xffffffff},
        {juce::DrawableButton::textColourId, 0xff000000},
        {juce::TextButton::buttonColourId, 0xff00ffff},
        {juce::TextButton::textColourOffId, 0xff00ffff},
        {juce::TextButton::textColourOnId, 0xff00ffff},
        {juce::AlertWindow::backgroundColourId, 0xff595c5d},
        {juce::AlertWindow::textColourId, 0xffcfcfcf},
        {juce::Label::textColourId, 0xffcfcfcf},
        {juce::Label::textWhenEditingColourId, 0xffcfcfcf},
        {juce::Label::backgroundWhenEditingColourId, 0xff16323f},
        {juce::ProgressBar::backgroundColourId, 0xffe2e2e2},
        {juce::ProgressBar::foregroundColourId, 0xff0e222c},
        {juce::ScrollBar::thumbColourId, 0xff16323f},
        {juce::ListBox::backgroundColourId, 0xff0e222c},
    };
    for (const auto& [id, argb] : table)
        EXPECT_EQ(lookAndFeel.findColour(id).getARGB(), argb) << std::hex << id;
}

TEST_F(LookAndFeelTest, PlainButtonIsDarkBlueWithATealOutline) {
    juce::TextButton button;
    const juce::Image image = renderButton(button);
    // In a 120 by 40 button, (60, 20) is the middle of the fill; (60, 0) and (0, 20) are the
    // middles of the top and left edges, clear of the rounded corners.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 20), juce::Colour(0xff16323f)));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 0), juce::Colour(0xff2a657b)));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 20), juce::Colour(0xff2a657b)));
    // Rounded corners leave the very corner unpainted.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 0), juce::Colours::black, 40));
}

TEST_F(LookAndFeelTest, TogglingButtonIsGreyWhenOnAndDarkGreyWhenOff) {
    juce::TextButton button;
    button.setClickingTogglesState(true);
    button.setToggleState(true, juce::dontSendNotification);
    // The edge is sampled as well as the middle: when on, both are the same grey, so the teal
    // outline of a plain button must not appear.
    juce::Image image = renderButton(button);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 20), juce::Colour(0xff999999)));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 0), juce::Colour(0xff999999)));
    button.setToggleState(false, juce::dontSendNotification);
    image = renderButton(button);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 20), juce::Colour(0xff595c5d)));
}

TEST_F(LookAndFeelTest, ConnectedEdgesSquareTheirCornersAndNarrowTheIndent) {
    juce::TextButton button;
    button.setConnectedEdges(juce::Button::ConnectedOnLeft);
    button.setBounds(0, 0, 120, 40);
    const juce::Image image = renderButton(button);
    // The left corner now carries the outline's colour, while the unconnected right one stays
    // black. The wider tolerances leave room for blended edge pixels.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 0), juce::Colour(0xff2a657b), 60));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(119, 0), juce::Colours::black, 40));

    const juce::Font font(16.0f);
    const auto connected = ui::qz_LookAndFeel::getButtonTextArea(button, font);
    // The largest indent allowed on a connected side: half the height of 40 is 20, a quarter of
    // that is 5, and 2 more make 7.
    EXPECT_LE(connected.getX(), 2 + (40 / 2) / 4);
    // Zero clears the connected edges, giving the free indent to compare with. The text area is
    // computed from the button and font alone, so the detached look-and-feel does not matter.
    button.setConnectedEdges(0);
    const auto free = ui::qz_LookAndFeel::getButtonTextArea(button, font);
    EXPECT_GE(free.getX(), connected.getX());
    EXPECT_EQ(free.getY(), 4);
}

TEST_F(LookAndFeelTest, TabCornersFollowTheTabHeight) {
    // Small tabs get smaller radii: a height of 10 gives 5, half of it, where a height of 30 gives
    // 6; a width of 8 gives 3.5, just under half.
    EXPECT_FLOAT_EQ(ui::qz_LookAndFeel::getTabCornerRadii({0, 0, 80, 30}).y, 6.0f);
    EXPECT_FLOAT_EQ(ui::qz_LookAndFeel::getTabCornerRadii({0, 0, 80, 10}).y, 5.0f);
    EXPECT_FLOAT_EQ(ui::qz_LookAndFeel::getTabCornerRadii({0, 0, 8, 30}).x, 3.5f);
}

TEST_F(LookAndFeelTest, ProgressBarFillsDeterminateAndStripesOutOfRange) {
    auto renderBar = [this](double progress) {
        juce::Image image(juce::Image::ARGB, 200, 20, true);
        juce::Graphics g(image);
        // Red is in neither of the bar's colours, so a pixel still red afterwards was not painted.
        g.fillAll(juce::Colours::red);
        // The bar keeps a reference to this variable, so it is declared first and outlives the
        // bar.
        double value = progress;
        juce::ProgressBar bar(value);
        bar.setLookAndFeel(&lookAndFeel);
        // Called directly with the progress under test, so the result does not depend on the bar's
        // own timer or on the value it would display.
        lookAndFeel.drawProgressBar(g, bar, 200, 20, progress, {});
        bar.setLookAndFeel(nullptr);
        return image;
    };
    const juce::Image full = renderBar(1.0);
    EXPECT_TRUE(uitest::isNear(full.getPixelAt(190, 10), juce::Colour(0xff0e222c)));
    const juce::Image empty = renderBar(0.0);
    EXPECT_TRUE(uitest::isNear(empty.getPixelAt(100, 10), juce::Colour(0xffe2e2e2)));
    // Both sides of the 0 to 1 range are tried; JUCE uses such values for work of unknown length.
    for (double outside : {-1.0, 1.5}) {
        const juce::Image striped = renderBar(outside);
        int untouched = 0;
        // Samples 160 pixels along the middle row, away from the ends. Over 20 left red proves
        // there are gaps, under 140 proves there are stripes; a blended pixel counts as painted.
        for (int x = 20; x < 180; ++x)
            untouched += striped.getPixelAt(x, 10) == juce::Colours::red ? 1 : 0;
        EXPECT_GT(untouched, 20) << outside;  // gaps between stripes
        EXPECT_LT(untouched, 140) << outside;
    }
}

// The track is a quarter of the thumb radius thick (JUCE's radius: 9 here).
TEST_F(LookAndFeelTest, SliderTrackIsAQuarterOfTheThumbRadius) {
    // Measures the track's thickness by counting painted pixels on one line across its middle:
    // down column 100 for a horizontal slider, along row 100 for a vertical one.
    auto paintedRows = [this](juce::Slider::SliderStyle style, bool horizontal) {
        juce::Slider slider(style, juce::Slider::NoTextBox);
        slider.setBounds(0, 0, 200, 200);
        slider.setColour(juce::Slider::trackColourId, juce::Colours::white);
        juce::Image image(juce::Image::ARGB, 200, 200, true);
        juce::Graphics g(image);
        lookAndFeel.drawLinearSliderBackground(g, 10, 10, 180, 180, 100.0f, 10.0f, 190.0f, style, slider);
        int count = 0;
        for (int i = 0; i < 200; ++i) {
            const juce::Colour pixel = horizontal ? image.getPixelAt(100, i) : image.getPixelAt(i, 100);
            // The image starts transparent, so alpha shows how much of a pixel is covered. Above
            // 100 means roughly 40 percent or more, which leaves out faint edges.
            count += pixel.getAlpha() > 100 ? 1 : 0;
        }
        return count;
    };
    for (auto style : {juce::Slider::LinearHorizontal, juce::Slider::TwoValueHorizontal}) {
        const int rows = paintedRows(style, true);
        // A quarter of 9 is 2.25. Covering two whole rows and a quarter of a third counts as 2;
        // split as 0.5, 1 and 0.75 it counts as 3.
        EXPECT_GE(rows, 2);
        EXPECT_LE(rows, 3);
    }
    const int columns = paintedRows(juce::Slider::LinearVertical, false);
    EXPECT_GE(columns, 2);
    EXPECT_LE(columns, 3);
}

TEST_F(LookAndFeelTest, DisabledLabelTextIsFaint) {
    // Finds the strongest text pixel, since most glyph pixels are blended. With white text on
    // black, the red channel alone gives the brightness.
    auto brightest = [this](bool enabled) {
        juce::Label label({}, "SonoCraft");
        label.setLookAndFeel(&lookAndFeel);
        label.setColour(juce::Label::textColourId, juce::Colours::white);
        label.setBounds(0, 0, 160, 30);
        label.setEnabled(enabled);
        const juce::Image image = uitest::render(label, juce::Colours::black);
        label.setLookAndFeel(nullptr);
        int best = 0;
        for (int y = 2; y < 28; ++y)
            for (int x = 2; x < 158; ++x)
                best = juce::jmax(best, static_cast<int>(image.getPixelAt(x, y).getRed()));
        return best;
    };
    EXPECT_GT(brightest(true), 200);
    // 70 of 255 is about 27 percent of full white.
    EXPECT_LE(brightest(false), 70);
}

TEST_F(LookAndFeelTest, WindowButtonsForCloseMinimiseAndMaximiseOnly) {
    // These numbers are JUCE's title bar button flags, each a single bit.
    const std::pair<int, const char*> types[] = {{4, "close"}, {1, "minimise"}, {2, "maximise"}};
    for (const auto& [type, name] : types) {
        // The caller owns the returned button, hence the unique_ptr.
        std::unique_ptr<juce::Button> button(lookAndFeel.createDocumentWindowButton(type));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getName(), name);
    }
    // 3 is the minimise and maximise bits together, which names no single button, and 0 names
    // none; both give null, so there is nothing to delete.
    EXPECT_EQ(lookAndFeel.createDocumentWindowButton(3), nullptr);
    EXPECT_EQ(lookAndFeel.createDocumentWindowButton(0), nullptr);
}

// The main window's title bar: flat dark grey with the round glass buttons.
TEST_F(LookAndFeelTest, TitleBarArtifact) {
    juce::DocumentWindow window("SonoCraft", ui::palette::darkest, juce::DocumentWindow::allButtons);
    window.setLookAndFeel(&lookAndFeel);
    // With a native title bar the platform would draw it, and the look-and-feel would not be
    // asked.
    window.setUsingNativeTitleBar(false);
    window.setTitleBarHeight(30);
    window.setBounds(0, 0, 480, 90);
    const juce::Image image = uitest::render(window, juce::Colours::black);
    EXPECT_TRUE(uitest::writeArtifact(image, "lookandfeel-title-bar.png"));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 6), juce::Colour(0xff595c5d)));
    // The buttons at the right end are light glass discs.
    int light = 0;
    // Covers the right 100 pixels of the bar, 2400 pixels in all. Brightness is the largest
    // channel: 0x5d is 93, and 93 / 255 is 0.36, so the bar itself stays below the 0.42 limit.
    for (int y = 3; y < 27; ++y)
        for (int x = 380; x < 480; ++x)
            light += image.getPixelAt(x, y).getBrightness() > 0.42f ? 1 : 0;  // the bar is 0.36
    EXPECT_GT(light, 200);
    window.setLookAndFeel(nullptr);
}

// A panel of standard widgets drawn through the look-and-feel, for a person
// to look at.
TEST_F(LookAndFeelTest, WidgetPanelArtifact) {
    juce::Component panel;
    // Set on the panel alone: children without a look-and-feel of their own take their parent's.
    panel.setLookAndFeel(&lookAndFeel);
    panel.setBounds(0, 0, 560, 300);
    juce::TextButton plain("Plain"), toggleOn("On"), toggleOff("Off");
    toggleOn.setClickingTogglesState(true);
    toggleOn.setToggleState(true, juce::dontSendNotification);
    toggleOff.setClickingTogglesState(true);
    juce::ComboBox combo;
    combo.addItem("Cobalt Hall", 1);
    combo.setSelectedId(1, juce::dontSendNotification);
    juce::Slider rotary(juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    // The value can come before the range here because a JUCE slider starts with a range of 0 to
    // 10, which 6.0 fits.
    rotary.setValue(6.0);
    rotary.setRange(0.0, 10.0);
    juce::Slider linear(juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    linear.setRange(0.0, 10.0);
    linear.setValue(3.0);
    // Has to outlive the bar, which reads it by reference.
    double progress = 0.62;
    juce::ProgressBar bar(progress);
    juce::Label label({}, "Label text");
    juce::TabbedButtonBar tabs(juce::TabbedButtonBar::TabsAtTop);
    // The index -1 appends the tab at the end, so Library is tab 0, the one selected below.
    tabs.addTab("Library", juce::Colours::transparentBlack, -1);
    tabs.addTab("Editor", juce::Colours::transparentBlack, -1);
    tabs.setCurrentTabIndex(0);
    // Matched by position with the rectangles below. The loop runs over this array, so a widget
    // added here needs its rectangle at the same place, or the loop reads past the end of bounds.
    juce::Component* children[] = {&plain, &toggleOn, &toggleOff, &combo, &rotary, &linear, &bar, &label, &tabs};
    const juce::Rectangle<int> bounds[] = {{20, 20, 120, 36},  {150, 20, 120, 36},  {280, 20, 120, 36},
                                           {20, 80, 200, 30},  {420, 20, 120, 120}, {20, 130, 300, 30},
                                           {20, 180, 300, 24}, {20, 220, 200, 30},  {240, 220, 300, 30}};
    for (size_t i = 0; i < std::size(children); ++i) {
        // The panel does not own its children; they are locals declared after it, so they are
        // destroyed first and take themselves out of it.
        panel.addAndMakeVisible(children[i]);
        children[i]->setBounds(bounds[i]);
    }
    const juce::Image image = uitest::render(panel, ui::palette::darkest);
    panel.setLookAndFeel(nullptr);
    // Only the writing of the picture is checked; how the widgets look is left to the person.
    EXPECT_TRUE(uitest::writeArtifact(image, "lookandfeel-widgets.png"));
}

}  // namespace
