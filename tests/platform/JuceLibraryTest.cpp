// The shared JUCE library links and renders off screen without a display.
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

TEST(JuceLibrary, RendersAComponentOffScreen) {
    juce::ScopedJuceInitialiser_GUI gui;
    juce::Label label({}, "SonoCraft");
    label.setSize(120, 24);
    label.setColour(juce::Label::backgroundColourId, juce::Colours::black);
    juce::Image snapshot = label.createComponentSnapshot(label.getLocalBounds());
    EXPECT_EQ(120, snapshot.getWidth());
    EXPECT_EQ(juce::Colours::black, snapshot.getPixelAt(1, 1));
}
