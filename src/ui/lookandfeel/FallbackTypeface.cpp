/*
 * Splits text into runs by which of two typefaces draws a character, and hands each run to its
 * typeface for measuring and glyph lookup. forEachRun splits on the word of mainHasCharacter,
 * which compares outlines with the box recorded at construction. Glyph numbers of the second
 * typeface leave getGlyphPositions with a marker bit, by which the outline and edge table methods
 * find the right typeface again.
 */
#include "ui/lookandfeel/FallbackTypeface.h"

namespace ui {

namespace {

// A private-use character no font has: the main typeface draws it as its box.
constexpr juce::juce_wchar kNoSuchCharacter = 0x10fffd;

}  // namespace

// The base class is initialised before the members, so name and style are read before mainTypeface
// is moved from. The main typeface must not be null; the fallback may be.
FallbackTypeface::FallbackTypeface(juce::Typeface::Ptr mainTypeface, juce::Typeface::Ptr fallbackTypeface)
    : juce::Typeface(mainTypeface->getName(), mainTypeface->getStyle()),
      main(std::move(mainTypeface)),
      fallback(std::move(fallbackTypeface)) {
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    main->getGlyphPositions(juce::String::charToString(kNoSuchCharacter), glyphs, offsets);
    if (!glyphs.isEmpty())
        main->getOutlineForGlyph(glyphs[0], missingGlyphOutline);
}

juce::Typeface::Ptr FallbackTypeface::findSymbolTypeface() {
    for (const char* name : {"Symbola", "DejaVu Sans"}) {
        auto typeface = juce::Font::getDefaultTypefaceForFont(juce::Font(name, 10.0f, juce::Font::plain));
        // The font system may answer for a missing font with a substitute, so the name that came
        // back is compared.
        if (typeface != nullptr && typeface->getName() == name)
            return typeface;
    }
    return nullptr;
}

bool FallbackTypeface::mainHasCharacter(juce::juce_wchar character) {
    // ASCII is taken as present, which spares ordinary text the lock and the lookup.
    if (character < 0x80)
        return true;
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto known = hasCharacter.find(character); known != hasCharacter.end())
        return known->second;
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    main->getGlyphPositions(juce::String::charToString(character), glyphs, offsets);
    juce::Path outline;
    const bool drawn = !glyphs.isEmpty() && main->getOutlineForGlyph(glyphs[0], outline);
    // Having a glyph proves little, as fonts commonly give unknown characters their box; the
    // outline must also differ from that box.
    const bool has = drawn && !(outline == missingGlyphOutline);
    hasCharacter[character] = has;
    return has;
}

template <typename Body>
void FallbackTypeface::forEachRun(const juce::String& text, Body&& body) {
    if (fallback == nullptr) {
        body(*main, text, false);
        return;
    }
    auto runStart = text.getCharPointer();
    bool runUsesFallback = false;
    for (auto p = text.getCharPointer(); !p.isEmpty();) {
        const auto here = p;
        const bool usesFallback = !mainHasCharacter(p.getAndAdvance());
        // The second test keeps an empty run from being handed out when the text opens with a
        // fallback character. Two letters, a symbol and a letter give three runs.
        if (usesFallback != runUsesFallback && here != runStart) {
            body(runUsesFallback ? *fallback : *main, juce::String(runStart, here), runUsesFallback);
            runStart = here;
        }
        runUsesFallback = usesFallback;
    }
    const juce::String rest(runStart);
    if (rest.isNotEmpty())
        body(runUsesFallback ? *fallback : *main, rest, runUsesFallback);
}

float FallbackTypeface::getStringWidth(const juce::String& text) {
    float width = 0.0f;
    forEachRun(text,
               [&](juce::Typeface& typeface, const juce::String& run, bool) { width += typeface.getStringWidth(run); });
    return width;
}

void FallbackTypeface::getGlyphPositions(const juce::String& text, juce::Array<int>& glyphs,
                                         juce::Array<float>& xOffsets) {
    float x = 0.0f;
    forEachRun(text, [&](juce::Typeface& typeface, const juce::String& run, bool usesFallback) {
        juce::Array<int> runGlyphs;
        juce::Array<float> runOffsets;
        typeface.getGlyphPositions(run, runGlyphs, runOffsets);
        for (int i = 0; i < runGlyphs.size(); ++i) {
            // Glyph 36 of the second typeface becomes 0x40000024, distinct from the main
            // typeface's own 36.
            glyphs.add(usesFallback ? (runGlyphs[i] | kFallbackGlyph) : runGlyphs[i]);
            xOffsets.add(x + runOffsets[i]);
        }
        // The offsets hold one more entry than the glyphs: the run's end.
        if (!runOffsets.isEmpty())
            x += runOffsets.getLast();
    });
    // The end of the whole text closes the list: runs with offsets 0, 5, 9 and 0, 4 give 0, 5, 9,
    // 13.
    xOffsets.add(x);
}

bool FallbackTypeface::getOutlineForGlyph(int glyphNumber, juce::Path& path) {
    if ((glyphNumber & kFallbackGlyph) != 0 && fallback != nullptr)
        return fallback->getOutlineForGlyph(glyphNumber & ~kFallbackGlyph, path);
    return main->getOutlineForGlyph(glyphNumber, path);
}

juce::EdgeTable* FallbackTypeface::getEdgeTableForGlyph(int glyphNumber, const juce::AffineTransform& transform,
                                                        float fontHeight) {
    if ((glyphNumber & kFallbackGlyph) != 0 && fallback != nullptr)
        return fallback->getEdgeTableForGlyph(glyphNumber & ~kFallbackGlyph, transform, fontHeight);
    return main->getEdgeTableForGlyph(glyphNumber, transform, fontHeight);
}

}  // namespace ui
