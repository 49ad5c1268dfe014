/*
 * Formats the current pane widths as multi-line JSON and keeps the text in cachedJson, which a
 * later width change alone does not refresh.
 */
#include "ui/librarian/browse/PaneLayoutSettings.h"

namespace librarian {

juce::String PaneLayoutSettings::toJson() {
    auto* layout = new juce::DynamicObject();
    const juce::var holder(layout);
    layout->setProperty("searchResultListWidth", searchResultListWidth);
    layout->setProperty("editorMaximumWidth", kEditorMaximumWidth);
    layout->setProperty("detailViewMaximumWidth", detailViewMaximumWidth);
    cachedJson = juce::JSON::toString(holder, false, 15);
    return cachedJson;
}

}  // namespace librarian
