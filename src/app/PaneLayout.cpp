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
    PaneLayout layout;
    // A window narrower than the list leaves the right pane empty, never negative.
    const int rightWidth = juce::jmax(0, width - (widths.list + kGap));
    layout.librarian = {0, 0, widths.list, height};
    layout.rightPane = {widths.list + kGap, 0, rightWidth, height};
    layout.shownPage = page;
    const int paneWidth = juce::jmin(widths.detailMaximum, rightWidth);
    const int pageWidth = page == RightPage::editor ? juce::jmin(widths.editorMaximum, rightWidth) : paneWidth;
    layout.page = {0, 0, pageWidth, height};
    layout.libraryCover = {0, 0, widths.list + kGap, height};
    layout.whole = {0, 0, width, height};
    return layout;
}

}  // namespace app
