#pragma once

#include <juce_graphics/juce_graphics.h>

// The text sizes of every page, dialog and widget, and the three typefaces of
// the board views built from embedded TrueType data.
namespace ui {

// The interface typeface: "Microsoft Sans Serif" where the system has it,
// else the closest installed sans serif (Liberation Sans, DejaVu Sans, the
// system default), so text is never silently left undrawn.
juce::String getUiTypefaceName();

juce::Font makeSansFont12();
juce::Font makeSansFont14();
juce::Font makeSansFont16();
juce::Font makeSansFont20();
juce::Font makeSansFont28();

// Select the interface typeface into the context, bold when asked.
void setSansFont12(juce::Graphics& g, bool bold);
void setSansFont16(juce::Graphics& g, bool bold);
void setBoldSansFont20(juce::Graphics& g);
void setBoldSansFont28(juce::Graphics& g);

// Copies of the embedded board-view fonts (height 14).
juce::Font getSonocraftEffectNameFont();
juce::Font getEffectName2Font();
juce::Font getArtistSonocraftNameFont();

void setSonocraftEffectNameFont(juce::Graphics& g);
void setEffectName2Font(juce::Graphics& g);
void setArtistSonocraftNameFont(juce::Graphics& g);

}  // namespace ui
