/*
 * Shows appended trace text in a read-only, multi-line editor that fills the component's readout
 * area.
 */
#include "developer/ZaziredAriveTraceComponent.h"

#include "developer/DeveloperStyle.h"

namespace developer {

ZaziredAriveTraceComponent::ZaziredAriveTraceComponent() {
    addAndMakeVisible(traceEditor);
    traceEditor.setMultiLine(true, false);
    traceEditor.setReadOnly(true);
    traceEditor.setCaretVisible(false);
    // The font, like the text colour below, is set before text arrives because the editor applies
    // both to text inserted afterwards.
    traceEditor.setFont(style::labelFont());
    traceEditor.setLineSpacing(1.15f);
    traceEditor.setColour(juce::TextEditor::backgroundColourId, style::kViewBackground);
    traceEditor.setColour(juce::TextEditor::textColourId, style::kText);
}

ZaziredAriveTraceComponent::~ZaziredAriveTraceComponent() = default;

void ZaziredAriveTraceComponent::appendTrace(const juce::String& text) {
    // Read-only mode blocks typing, not this call, so traces still get in.
    traceEditor.insertTextAtCaret(text);
}

void ZaziredAriveTraceComponent::paint(juce::Graphics& g) {
    g.fillAll(style::kViewBackground);
}

void ZaziredAriveTraceComponent::resized() {
    traceEditor.setBounds(style::readoutBounds(getLocalBounds()));
}

}  // namespace developer
