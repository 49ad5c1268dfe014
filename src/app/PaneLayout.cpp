#include "app/PaneLayout.h"

namespace app {

PaneLayout::Widths PaneLayout::Widths::fromJson(const juce::String& json) {
    Widths widths;
    const auto parsed = juce::JSON::parse(json);
    if (auto* object = parsed.getDynamicObject()) {
        const auto read = [object](const char* key, int fallback) {
            const auto value = object->getProperty(key);
            return value.isVoid() ? fallback : static_cast<int>(value);
        };
        widths.list = read("searchResultListWidth", widths.list);
        widths.detailMaximum = read("detailViewMaximumWidth", widths.detailMaximum);
        widths.editorMaximum = read("editorMaximumWidth", widths.editorMaximum);
    }
    return widths;
}

std::optional<PaneLayout> PaneLayout::compute(int width, int height, const Widths& widths, RightPage page) {
    if (width <= 0)
        return std::nullopt;
    // Wider than the list beside a whole detail page, the window shares what
    // is left: the list takes its proportion of it, up to half its width
    // again, and the right pane the rest.
    const int surplus = juce::jmax(0, width - (widths.list + kGap + widths.detailMaximum));
    const int listShare = juce::jmax(1, widths.list + widths.detailMaximum);
    const int listWidth =
        widths.list +
        juce::jmin(static_cast<int>(static_cast<juce::int64>(surplus) * widths.list / listShare), widths.list / 2);
    // A window narrower than the list leaves the right pane empty, never negative.
    const int rightWidth = juce::jmax(0, width - (listWidth + kGap));
    PaneLayout layout;
    layout.librarian = {0, 0, listWidth, height};
    layout.rightPane = {listWidth + kGap, 0, rightWidth, height};
    layout.shownPage = page;
    // Every page fills the right pane up to the editor's width; until the
    // list grows, that pane is no wider than the detail's own width.
    const int widest = page == RightPage::editor || surplus > 0 ? widths.editorMaximum : widths.detailMaximum;
    layout.page = {0, 0, juce::jmin(widest, rightWidth), height};
    layout.libraryCover = {0, 0, listWidth + kGap, height};
    layout.whole = {0, 0, width, height};
    return layout;
}

}  // namespace app
