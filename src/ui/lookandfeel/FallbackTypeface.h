#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <mutex>

namespace ui {

// A typeface that draws every character its main typeface lacks (an emoji or
// symbol in a preset name, say) with a second typeface that has it, instead
// of the main one's empty box. Measuring, shortening with an ellipsis and
// drawing all go through it, so a name keeps one look wherever it shows.
class FallbackTypeface : public juce::Typeface {
public:
    FallbackTypeface(juce::Typeface::Ptr main, juce::Typeface::Ptr fallback);

    // The installed typeface for the characters others lack (a symbol font
    // when there is one); null when none is installed.
    static juce::Typeface::Ptr findSymbolTypeface();

    // Whether the main typeface has a glyph of its own for the character.
    bool mainHasCharacter(juce::juce_wchar character);

    float getAscent() const override { return main->getAscent(); }
    float getDescent() const override { return main->getDescent(); }
    float getHeightToPointsFactor() const override { return main->getHeightToPointsFactor(); }
    float getStringWidth(const juce::String& text) override;
    void getGlyphPositions(const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph(int glyphNumber, juce::Path& path) override;
    juce::EdgeTable* getEdgeTableForGlyph(int glyphNumber, const juce::AffineTransform& transform,
                                          float fontHeight) override;
    bool isHinted() const override { return main->isHinted(); }

private:
    // Glyphs of the second typeface carry this bit, so both numberings can share one arrangement.
    static constexpr int kFallbackGlyph = 0x40000000;

    // Calls the body with each run of characters that one typeface draws, in order.
    template <typename Body>
    void forEachRun(const juce::String& text, Body&& body);

    juce::Typeface::Ptr main;
    juce::Typeface::Ptr fallback;
    juce::Path missingGlyphOutline;
    std::mutex lock;  // guards hasCharacter; fonts are also measured off the message thread
    std::map<juce::juce_wchar, bool> hasCharacter;
};

}  // namespace ui
