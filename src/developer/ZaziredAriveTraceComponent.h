#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// Read-only editor tab to which trace texts are appended; it grows for the
// life of the view.
class ZaziredAriveTraceComponent : public juce::Component {
public:
    ZaziredAriveTraceComponent();
    ~ZaziredAriveTraceComponent() override;

    // Inserts at the caret, which then stands behind the inserted text.
    void appendTrace(const juce::String& text);
    juce::String getText() const { return traceEditor.getText(); }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::TextEditor traceEditor;
};

}  // namespace developer
