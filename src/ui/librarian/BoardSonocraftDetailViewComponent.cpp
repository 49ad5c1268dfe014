/*
 * Turns a board slot object into a Slot and paints it as a card at fixed heights, with only the
 * horizontal measures following the width. The slot doesn't change after construction, so a
 * changed board needs new tiles. The colour block is painted as four plain rectangles, then its
 * corners are covered in the card's black.
 */
#include "ui/librarian/BoardSonocraftDetailViewComponent.h"

#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/lookandfeel/Fonts.h"

namespace librarian {
namespace {

void drawLine(juce::Graphics& g, const juce::String& line, int y, int w) {
    g.drawText(line.toUpperCase(), 3, y, w - 12, 22, juce::Justification::centred, true);
}

// Going through 64 bits gives the same colour for -1 and for 4294967295.
juce::uint32 colourOf(const juce::var& value) {
    // Slot objects carry colours as signed 32-bit numbers (-1 is white).
    return static_cast<juce::uint32>(static_cast<juce::int64>(value));
}

}  // namespace

BoardSonocraftDetailViewComponent::BoardSonocraftDetailViewComponent(Slot s) : slot(std::move(s)) {}

// A missing property becomes an empty text or white, so an object without an id yields the
// empty-slot form.
BoardSonocraftDetailViewComponent::Slot BoardSonocraftDetailViewComponent::slotFromVar(const juce::var& object) {
    Slot s;
    s.sonocraftId = object.getProperty(keys::boardSonocraftId, juce::String()).toString();
    s.sonocraftName = object.getProperty(keys::boardSonocraftName, juce::String()).toString();
    s.artistName = object.getProperty(keys::boardSonocraftArtistName, juce::String()).toString();
    s.effectDisplayName1 = object.getProperty(keys::boardSonocraftEffectDisplayName1, juce::String()).toString();
    s.effectDisplayName2 = object.getProperty(keys::boardSonocraftEffectDisplayName2, juce::String()).toString();
    s.colour1 = colourOf(object.getProperty(keys::boardSonocraftEffectColour1, -1));
    s.colour2 = colourOf(object.getProperty(keys::boardSonocraftEffectColour2, -1));
    return s;
}

// Traces the rounded outline clockwise and the full rectangle counter-clockwise. Under the
// non-zero rule the two cancel inside, which leaves just the four corners to fill. For w = 112, b
// is 50 and the block spans x 3 to 103 and y 80 to 94.
juce::Path BoardSonocraftDetailViewComponent::colourBlockCorners(int w) {
    const float b = static_cast<float>((w - 12) / 2);
    const float pi = juce::MathConstants<float>::pi;
    juce::Path path;
    path.startNewSubPath(3.0f, 80.0f);
    path.addCentredArc(6.0f, 83.0f, 3.0f, 3.0f, 0.0f, 1.5f * pi, 2.0f * pi, false);
    path.addCentredArc(2.0f * b, 83.0f, 3.0f, 3.0f, 0.0f, 0.0f, 0.5f * pi, false);
    path.addCentredArc(2.0f * b, 91.0f, 3.0f, 3.0f, 0.0f, 0.5f * pi, pi, false);
    path.addCentredArc(6.0f, 91.0f, 3.0f, 3.0f, 0.0f, pi, 1.5f * pi, false);
    path.lineTo(3.0f, 94.0f);
    path.lineTo(2.0f * b + 3.0f, 94.0f);
    path.lineTo(2.0f * b + 3.0f, 80.0f);
    path.lineTo(3.0f, 80.0f);
    path.setUsingNonZeroWinding(true);
    return path;
}

void BoardSonocraftDetailViewComponent::paint(juce::Graphics& g) {
    const int w = getWidth();
    g.setColour(juce::Colours::black);
    g.fillRoundedRectangle(0.0f, 18.0f, static_cast<float>(w - 6), 110.0f, 6.0f);
    g.setColour(juce::Colours::white);
    if (slot.sonocraftId.isEmpty()) {
        ui::setEffectName2Font(g);
        g.setFont(g.getCurrentFont().withHeight(18.0f));
        drawLine(g, slot.effectDisplayName2, 58, w);
        return;
    }
    ui::setSonocraftEffectNameFont(g);
    // The helper selects the font first; only its height is replaced here, so the order matters.
    g.setFont(g.getCurrentFont().withHeight(10.0f));
    drawLine(g, slot.effectDisplayName1, 43, w);
    ui::setEffectName2Font(g);
    g.setFont(g.getCurrentFont().withHeight(18.0f));
    drawLine(g, slot.effectDisplayName2, 58, w);

    // The same integer half as in colourBlockCorners; if they differed, the corner pieces would
    // miss the block's right edge.
    const int b = (w - 12) / 2;
    g.setColour(juce::Colour(slot.colour1));
    g.fillRect(3, 80, b, 7);
    g.fillRect(b + 3, 87, b, 7);
    g.setColour(juce::Colour(slot.colour2));
    g.fillRect(3, 87, b, 7);
    g.fillRect(b + 3, 80, b, 7);
    g.setColour(juce::Colours::black);
    g.fillPath(colourBlockCorners(w));

    g.setColour(juce::Colours::white);
    ui::setArtistSonocraftNameFont(g);
    g.setFont(g.getCurrentFont().withHeight(6.5f));
    // The 22-pixel boxes overlap the block and each other, but the text is centred at y 101 and
    // 110, below the block's end at 94.
    drawLine(g, slot.sonocraftName, 90, w);
    drawLine(g, slot.artistName, 99, w);
}

}  // namespace librarian
