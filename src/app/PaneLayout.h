#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace app {

// Where the main content's panes go: the library column on the left, a
// 3-pixel gap, and the right pane showing one page by priority (developer
// tools, editor, detail, empty). The widths are those of a window just wide
// enough for the list and a whole detail page; a wider one shares the rest
// between the list and the pages. Settings and profile cover the library
// column; the login page covers everything.
struct PaneLayout {
    enum class RightPage { developer, editor, detail, empty };

    struct Widths {
        int list = 380;
        int detailMaximum = 640;
        int editorMaximum = 1280;
        // Missing keys keep their defaults.
        static Widths fromJson(const juce::String& json);
    };

    static constexpr int kGap = 3;

    juce::Rectangle<int> librarian;
    juce::Rectangle<int> rightPane;
    RightPage shownPage = RightPage::empty;
    juce::Rectangle<int> page;  // inside the right pane
    juce::Rectangle<int> libraryCover;
    juce::Rectangle<int> whole;

    // Nothing for a width of 0 or less (before the window is shown).
    static std::optional<PaneLayout> compute(int width, int height, const Widths& widths, RightPage page);
};

}  // namespace app
