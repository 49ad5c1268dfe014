#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Drawing shared by several of the self-painting buttons.
namespace ui::buttonpainting {

// The 30-pixel curve selector: on, a full disc with a ring; off, a small
// disc; a black centre dot in both states.
void drawCurveSelectorDisc(juce::Graphics& g, bool on, juce::Colour fill, juce::Colour ring);

// A check box or radio button: its mark (drawn by drawMark around the
// vertical middle), the caption right of it in the interface typeface at 14,
// up to ten lines; all at half opacity when disabled.
void paintToggle(juce::Graphics& g, const juce::Button& button, juce::Colour captionColour,
                 const std::function<void(float middle)>& drawMark);

// A body filled as a rounded rectangle of corner 5 over the whole button.
void fillBody(juce::Graphics& g, const juce::Component& button, juce::Colour colour);

// The thin border of the bordered buttons.
void drawBorder(juce::Graphics& g, const juce::Component& button);

}  // namespace ui::buttonpainting
