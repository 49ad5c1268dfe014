/*
 * Checks how ui::wrapMessageLines splits a message into lines, through a table of texts and the
 * lines expected. Each case gives its width as a sample text measured in the same font, so the
 * expected breaks do not depend on pixel sizes.
 */
#include "ui/dialogs/MessageLines.h"
#include "ui/lookandfeel/Fonts.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageLinesTest, LinesBreakAtSpacesAndAfterFolderSeparatorsOnly) {
    const juce::ScopedJuceInitialiser_GUI toolkit;
    // Without an installed typeface the measured widths would mean nothing, so the test stops
    // here.
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    const auto font = ui::makeSansFont16();
    const struct {
        const char* name;
        const char* text;
        // The lines are a little wider than this.
        const char* widthOf;
        juce::StringArray lines;
    } cases[] = {
        {"short", "Not saved.", "Could not write", {"Not saved."}},
        {"words", "Could not write its settings", "Could not write", {"Could not write", "its settings"}},
        {"a path, after its separators",
         "to /tmp/data/mnt/SonoCraft.Properties now",
         "to /tmp/data/mnt/",
         {"to /tmp/data/mnt/", "SonoCraft.Properties", "now"}},
        {"a path's name wider than a line, on a line of its own",
         "in /tmp/averyveryverylongname/x",
         "in /tmp/",
         {"in /tmp/", "averyveryverylongname/", "x"}},
        {"its own lines kept, spaces at their ends left off",
         "Not saved.   \nTry again.",
         "Could not write",
         {"Not saved.", "Try again."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra pixel lets a line exactly as wide as the sample fit despite rounding, while
        // the next word still does not.
        EXPECT_EQ(ui::wrapMessageLines(c.text, font, font.getStringWidthFloat(c.widthOf) + 1.0f), c.lines);
    }
}

}  // namespace
