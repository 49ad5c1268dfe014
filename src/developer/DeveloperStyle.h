#pragma once

#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The shared look of the developer views: dark teal pages, light text.
namespace developer::style {

inline const juce::Colour kViewBackground{0xff16323f};
inline const juce::Colour kText{0xffe2e2e2};
inline const juce::Colour kTabBackground{0xff0e222c};

// Label font: the interface sans serif at 16.
juce::Font labelFont();
// Console font: a monospaced face at 12.
juce::Font consoleFont();

// Adds the label to the parent as a visible child, top-left, light text.
void setUpReadoutLabel(juce::Component& parent, juce::Label& label, const juce::Font& font);
// Adds the label to the parent as a visible, centred child with its text.
void setUpCaptionLabel(juce::Component& parent, juce::Label& label, const juce::String& text);

// Adds a text-only bordered button with its caption and click action.
void setUpTextButton(juce::Component& parent, ui::ImageAndTextButtonWithBorder& button, const juce::String& text,
                     std::function<void()> onClick);

// Adds a read-only console with word wrap: black, the console font, the text colour.
void setUpConsole(juce::Component& parent, juce::TextEditor& console, juce::Colour textColour);

// How long a view's destructor waits for its worker, which checks for the
// exit request between items.
inline constexpr int kWorkerStopTimeoutMs = 10000;

// The label inset by 18 on every side, the frame of the read-only tabs.
juce::Rectangle<int> readoutBounds(juce::Rectangle<int> viewBounds);

// Rows 55 high in a page W wide: the full row at (5, y, W-10, 55) and a
// button a third of W wide, centred.
juce::Rectangle<int> fullRow(int width, int y);
juce::Rectangle<int> centredButtonRow(int width, int y);

}  // namespace developer::style
