#include "ui/lookandfeel/Fonts.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/FallbackTypeface.h"

namespace ui {

namespace {

juce::String chooseUiTypeface() {
    const juce::StringArray installed = juce::Font::findAllTypefaceNames();
    for (const char* candidate : {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"})
        if (installed.contains(candidate))
            return candidate;
    return juce::Font::getDefaultSansSerifFontName();
}

juce::Font makeSansFont(float height) {
    return juce::Font(getUiTypefaceName(), height, juce::Font::plain);
}

void selectSansFont(juce::Graphics& g, float height, bool bold) {
    juce::Font font = makeSansFont(height);
    if (bold)
        font.setStyleFlags(font.getStyleFlags() | juce::Font::bold);
    g.setFont(font);
}

// The board-view fonts, built once from their embedded bytes and kept until
// the process ends. Built on first use rather than during static
// initialisation, where JUCE's own font machinery may not exist yet.
struct EmbeddedFonts {
    juce::Font sonocraftEffectName = load("palisadev5sonocrafteffectname_ttf");
    juce::Font effectName2 = load("palisadev5effectname2_ttf");
    juce::Font artistSonocraftName = load("palisadev5artistsonocraftname_ttf");

    // A font holding its own typeface never asks the look-and-feel for one,
    // so the symbol fallback for characters the board font lacks (an emoji in
    // a preset name) is built in here.
    static juce::Font load(const char* name) {
        int size = 0;
        const char* data = findResource(name, size);
        if (data == nullptr)
            return makeSansFont(14.0f);
        juce::Typeface::Ptr typeface = juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size));
        if (auto symbols = FallbackTypeface::findSymbolTypeface(); typeface != nullptr && symbols != nullptr)
            typeface = new FallbackTypeface(typeface, symbols);
        return juce::Font(typeface);
    }
};

const EmbeddedFonts& embeddedFonts() {
    static const EmbeddedFonts fonts;
    return fonts;
}

}  // namespace

juce::String getUiTypefaceName() {
    static const juce::String name = chooseUiTypeface();
    return name;
}

juce::Font makeSansFont12() {
    return makeSansFont(12.0f);
}

juce::Font makeSansFont14() {
    return makeSansFont(14.0f);
}

juce::Font makeSansFont16() {
    return makeSansFont(16.0f);
}

juce::Font makeSansFont20() {
    return makeSansFont(20.0f);
}

juce::Font makeSansFont28() {
    return makeSansFont(28.0f);
}

void setSansFont12(juce::Graphics& g, bool bold) {
    selectSansFont(g, 12.0f, bold);
}

void setSansFont16(juce::Graphics& g, bool bold) {
    selectSansFont(g, 16.0f, bold);
}

void setBoldSansFont20(juce::Graphics& g) {
    selectSansFont(g, 20.0f, true);
}

void setBoldSansFont28(juce::Graphics& g) {
    selectSansFont(g, 28.0f, true);
}

juce::Font getSonocraftEffectNameFont() {
    return embeddedFonts().sonocraftEffectName;
}

juce::Font getEffectName2Font() {
    return embeddedFonts().effectName2;
}

juce::Font getArtistSonocraftNameFont() {
    return embeddedFonts().artistSonocraftName;
}

void setSonocraftEffectNameFont(juce::Graphics& g) {
    g.setFont(getSonocraftEffectNameFont());
}

void setEffectName2Font(juce::Graphics& g) {
    g.setFont(getEffectName2Font());
}

void setArtistSonocraftNameFont(juce::Graphics& g) {
    g.setFont(getArtistSonocraftNameFont());
}

}  // namespace ui
