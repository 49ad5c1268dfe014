#pragma once

#include <juce_core/juce_core.h>

namespace ui::editor {

class ProductSettings;

// The settings page texts the pedal sent, kept so that a product settings tab
// made again when the editor rebuilds its tabs shows the same pages and values.
class ProductSettingsPages {
public:
    static constexpr int kMaxTexts = 4096;

    // Keeps a text; the oldest values go first when the list is full, never a layout.
    void record(const juce::String& text);
    // A different product connected.
    void clear() { texts.clear(); }
    void replayInto(ProductSettings& tab) const;

    int size() const { return texts.size(); }

private:
    juce::StringArray texts;
};

}  // namespace ui::editor
