/*
 * Shortens text by measuring trial pieces in the font: the end to keep is picked first, and the
 * beginning then gets the width left beside it and the ellipsis. The word-wise variant applies the
 * same cut to each run without blanks.
 */
#include "ui/lookandfeel/ShortenedText.h"

namespace ui {

namespace {

// The most characters of the text, from its start, that fit the width.
int fittingStart(const juce::String& text, const juce::Font& font, float width) {
    // Binary search: fits starts at 0 and tooMany one past the length, and the loop stops once
    // they are neighbours, so a room below zero gives 0.
    int fits = 0, tooMany = text.length() + 1;
    while (tooMany - fits > 1) {
        const int middle = (fits + tooMany) / 2;
        if (font.getStringWidthFloat(text.substring(0, middle)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    return fits;
}

// The end of the text kept: from the earliest word start whose end fits the
// width, else the last characters that fit.
juce::String fittingEnd(const juce::String& text, const juce::Font& font, float width) {
    juce::String kept;
    // The kept end includes its leading space: from "Hall copy 2" it can be " 2" or " copy 2".
    for (int space = text.lastIndexOfChar(' '); space > 0; space = text.substring(0, space).lastIndexOfChar(' ')) {
        const auto end = text.substring(space);
        if (font.getStringWidthFloat(end) > width)
            break;
        kept = end;
    }
    if (kept.isNotEmpty())
        return kept;
    // No word fits whole, so the tail grows a character at a time.
    int length = 0;
    while (length < text.length() && font.getStringWidthFloat(text.getLastCharacters(length + 1)) <= width)
        ++length;
    return text.getLastCharacters(length);
}

}  // namespace

juce::String shortenKeepingEnd(const juce::String& text, const juce::Font& font, float width) {
    if (font.getStringWidthFloat(text) <= width)
        return text;
    const juce::String ellipsis = juce::String::charToString(0x2026);
    const auto end = fittingEnd(text, font, width / 3.0f);
    const float room = width - font.getStringWidthFloat(ellipsis) - font.getStringWidthFloat(end);
    const auto beginning = text.dropLastCharacters(end.length());
    return beginning.substring(0, fittingStart(beginning, font, room)).trimEnd() + ellipsis + end;
}

juce::String shortenLongWords(const juce::String& text, const juce::Font& font, float width) {
    juce::String shown;
    for (auto rest = text.getCharPointer(); !rest.isEmpty();) {
        const bool blank = rest.isWhitespace();
        auto end = rest;
        // Blanks and non-blanks alternate, so a run ends where the kind changes.
        while (!end.isEmpty() && end.isWhitespace() == blank)
            ++end;
        const juce::String run(rest, end);
        shown += blank ? run : shortenKeepingEnd(run, font, width);
        rest = end;
    }
    return shown;
}

}  // namespace ui
