/*
 * Checks the text, layout and pictures of the librarian's get-started guides. Text and bounds are
 * compared exactly, so a change of wording or spacing in a guide has to be made here too. The last
 * test renders two guides to image files and compares no pixels itself.
 */
#include "ui/ComponentRendering.h"
#include "ui/librarian/GetStartedGuides.h"

#include <gtest/gtest.h>

using librarian::BoardsGetStartedGuide;

namespace {

class GetStartedGuidesTest : public ::testing::Test {
protected:
    // A fixture is built anew for each test, so JUCE's GUI is up before a test body creates its
    // components and outlives them.
    juce::ScopedJuceInitialiser_GUI gui;
};

TEST_F(GetStartedGuidesTest, ProductNamesJoinWithCommasAndOr) {
    const std::pair<juce::StringArray, const char*> cases[] = {
        {{"A", "B", "C"}, "A, B or C"},
        {{"A", "B", "C", "D"}, "A, B, C or D"},
        {{"A", "B"}, "A or B"},
        {{"A"}, "A"},
        {{}, ""},
    };
    // One guide serves all the rows, so each call must replace the previous names, not add to
    // them.
    BoardsGetStartedGuide guide;
    for (const auto& [names, list] : cases) {
        guide.setProductNames(names);
        EXPECT_EQ(guide.getText(), juce::String("To load your boards please connect ") + list +
                                       " to your PC or Mac using Bluetooth (if available) or a USB cable.");
    }
}

TEST_F(GetStartedGuidesTest, TextAboveThePictureAndTextAloneWithout) {
    librarian::UserGetStartedGuide user;
    user.setBounds(0, 0, 380, 500);
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(user.getPictureComponent(), nullptr);
    EXPECT_TRUE(user.getPictureComponent()->getImage().isValid());
    // Width 360 is 380 less a margin of 10 on each side; the label ends at 150, 40 above the
    // picture.
    EXPECT_EQ(user.getTextLabel()->getBounds(), juce::Rectangle<int>(10, 50, 360, 100));
    EXPECT_EQ(user.getPictureComponent()->getBounds(), juce::Rectangle<int>(10, 190, 360, 250));

    BoardsGetStartedGuide boards;
    ASSERT_NE(boards.getPictureComponent(), nullptr);
    EXPECT_TRUE(boards.getPictureComponent()->getImage().isValid());
    // A new text replaces the label and keeps its place.
    boards.setBounds(0, 0, 380, 500);
    boards.setProductNames({"A"});
    EXPECT_EQ(boards.getTextLabel()->getBounds(), juce::Rectangle<int>(10, 50, 360, 100));
    // Label and picture; an old label left behind would make three.
    EXPECT_EQ(boards.getNumChildComponents(), 2);

    librarian::FavoriteGetStartedGuide favorites;
    favorites.setBounds(0, 0, 380, 500);
    EXPECT_EQ(favorites.getPictureComponent(), nullptr);
    EXPECT_EQ(favorites.getText(), "You have no favorites");
    EXPECT_EQ(favorites.getNumChildComponents(), 1);
    EXPECT_EQ(librarian::BoardsFWUpdateGetStartedGuide().getText(),
              "Your Palisade V5 needs a firmware update in order to use this feature.");
}

TEST_F(GetStartedGuidesTest, Screenshots) {
    // Without an installed typeface the rendered text would be missing.
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    librarian::UserGetStartedGuide user;
    user.setBounds(0, 0, 380, 580);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(user, juce::Colour(0xff0e222c)), "guide_user.png"));
    BoardsGetStartedGuide boards;
    boards.setProductNames({"Palisade V5", "Rampart"});
    boards.setBounds(0, 0, 380, 580);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(boards, juce::Colour(0xff0e222c)), "guide_boards.png"));
}

}  // namespace
