#include "ui/dialogs/MessageLines.h"

namespace ui {

namespace {

// The line's pieces, each ending where a line may break: after a run of
// spaces, or after a folder separator.
juce::StringArray piecesOf(const juce::String& line) {
    juce::StringArray pieces;
    juce::String piece;
    for (auto rest = line.getCharPointer(); !rest.isEmpty();) {
        const auto c = rest.getAndAdvance();
        piece += c;
        const bool spacesEnd = c == ' ' && *rest != ' ';
        if (spacesEnd || (c == '/' && *rest != ' ')) {
            pieces.add(piece);
            piece.clear();
        }
    }
    if (piece.isNotEmpty())
        pieces.add(piece);
    return pieces;
}

}  // namespace

juce::StringArray wrapMessageLines(const juce::String& text, const juce::Font& font, float width) {
    juce::StringArray lines;
    for (const auto& paragraph : juce::StringArray::fromLines(text)) {
        juce::String line;
        for (const auto& piece : piecesOf(paragraph)) {
            const auto longer = line + piece;
            // The toolkit breaks a line whose last glyph reaches the width.
            if (line.isEmpty() || font.getStringWidthFloat(longer.trimEnd()) < width) {
                line = longer;
                continue;
            }
            lines.add(line.trimEnd());
            line = piece;
        }
        lines.add(line.trimEnd());
    }
    return lines;
}

}  // namespace ui
