// Message boxes drawn through the look-and-feel; a message box is a window of
// its own from its construction on, so these run under Xvfb.
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0); }
    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
};

// A message box keeps its icon in the column left of its heading and text:
// the icon alone (no text) leaves everything right of that column the box's
// background, and the whole box is left for a person to look at.
TEST_F(MessageBoxTest, TheIconSitsBesideTheHeadingNotBehindIt) {
    for (const auto type : {juce::MessageBoxIconType::WarningIcon, juce::MessageBoxIconType::InfoIcon}) {
        juce::AlertWindow box("SonoCraft could not read its library",
                              "The library file is damaged; a fresh copy was installed and your own presets were kept.",
                              type);
        box.setLookAndFeel(&lookAndFeel);
        box.addButton("OK", 1);
        const juce::Rectangle<int> textArea(10, 10, box.getWidth() - 20, box.getHeight() - 10);
        const auto column = textArea.getX() + ui::qz_LookAndFeel::kAlertIconColumnWidth;
        ASSERT_GT(box.getWidth(), column);

        juce::Image iconOnly(juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
        {
            juce::Graphics g(iconOnly);
            juce::TextLayout noText;
            lookAndFeel.drawAlertBox(g, box, textArea, noText);
        }
        const auto background = box.findColour(juce::AlertWindow::backgroundColourId);
        int iconPixels = 0, strayPixels = 0;
        for (int y = 1; y < box.getHeight() - 1; ++y)
            for (int x = 1; x < box.getWidth() - 1; ++x)
                if (!uitest::isNear(iconOnly.getPixelAt(x, y), background))
                    ++(x < column ? iconPixels : strayPixels);
        EXPECT_GT(iconPixels, 200);
        EXPECT_EQ(strayPixels, 0);
        EXPECT_LE(ui::qz_LookAndFeel::getAlertIconArea(textArea).getRight(), column);

        const auto image = uitest::render(box, juce::Colours::black);
        EXPECT_TRUE(uitest::writeArtifact(image, type == juce::MessageBoxIconType::WarningIcon
                                                     ? "lookandfeel-message-box-warning.png"
                                                     : "lookandfeel-message-box-info.png"));
        box.setLookAndFeel(nullptr);
    }
}

// The rows of the box's text (the heading's and the message's) right of
// the icon's column, as runs of rows holding text-coloured pixels; and
// whether any such pixel lies in the box's right margin, where a line that
// ran out of the box would show.
struct TextRows {
    int lines = 0;
    bool inTheMargin = false;
};

TextRows textRowsOf(const juce::Image& box, juce::Colour text) {
    constexpr int kEdgeGap = 10;
    TextRows rows;
    bool inLine = false;
    for (int y = kEdgeGap; y < box.getHeight() - 50; ++y) {
        bool textInRow = false;
        for (int x = kEdgeGap + ui::qz_LookAndFeel::kAlertIconColumnWidth; x < box.getWidth() - 1; ++x)
            if (uitest::isNear(box.getPixelAt(x, y), text, 60)) {
                textInRow = true;
                rows.inTheMargin = rows.inTheMargin || x >= box.getWidth() - kEdgeGap;
            }
        rows.lines += textInRow && !inLine ? 1 : 0;
        inLine = textInRow;
    }
    return rows;
}

// Messages that name a path longer than the system's path limit, one word
// wider than any box: the box shortens it in its middle, so that no line
// runs out of the box and the text after it shows, in as many lines as with
// a short path; the box fits the display.
TEST_F(MessageBoxTest, APathWiderThanTheBoxIsShortenedAndTheTextAfterItShows) {
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    ASSERT_NE(display, nullptr);
    juce::String longPath = "/tmp";
    while (longPath.length() <= PATH_MAX)
        longPath += "/" + juce::String::repeatedString("d", 200);
    // As the application has it, which the boxes it shows take.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    const struct {
        const char* name;
        const char* title;
        juce::String before;
        juce::String after;
    } cases[] = {
        {"refused", "SonoCraft cannot use this data folder", "SonoCraft cannot keep its data in ",
         ", the folder SONOCRAFT_DATA_DIR names: it cannot be created (File name too long).\n\nSonoCraft did not "
         "start, so that no other folder is used in its place. Name a folder that can be written, or unset "
         "SONOCRAFT_DATA_DIR to use your own profile."},
        {"unguarded", "SonoCraft could not lock its data folder", "SonoCraft could not lock the data folder ",
         " (Permission denied), so a second start with it would not be kept out. Start SonoCraft only once with "
         "this folder."},
        {"path_last", "The library was set aside", "The damaged library was kept as ", ""},
        {"long_text", "SonoCraft is running but could not be reached",
         "SonoCraft is already running with the data folder ",
         ", and this start could not reach it to bring its window to the front.\n\nSwitch to its window, or end it "
         "before starting SonoCraft again.\n\nA running SonoCraft is reached through a folder of yours that no "
         "other user can change (in XDG_RUNTIME_DIR or the temporary folder), which it notes in the data folder: it "
         "found no such folder, or it was started with another XDG_RUNTIME_DIR or TMPDIR and could not note it in a "
         "data folder that cannot be written."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto boxFor = [&](const juce::String& path) {
            return std::unique_ptr<juce::AlertWindow>(lookAndFeel.createAlertWindow(
                c.title, c.before + path + c.after, "OK", {}, {}, juce::MessageBoxIconType::WarningIcon, 1, nullptr));
        };
        const auto box = boxFor(longPath);
        const auto image = uitest::render(*box, juce::Colours::black);
        EXPECT_TRUE(uitest::writeArtifact(image, juce::String("lookandfeel-message-box-long-path-") + c.name + ".png"));
        const auto shortBox = boxFor("/tmp/data");
        const auto text = box->findColour(juce::AlertWindow::textColourId);
        const auto rows = textRowsOf(image, text);
        EXPECT_FALSE(rows.inTheMargin);
        EXPECT_GE(rows.lines, textRowsOf(uitest::render(*shortBox, juce::Colours::black), text).lines);
        EXPECT_LE(box->getWidth(), display->userArea.getWidth());
    }
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}

}  // namespace
