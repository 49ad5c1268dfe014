#pragma once

#include <juce_core/juce_core.h>

namespace librarian {

// The widths that divide the main window between the library pane and the
// detail view or editor, handed out as JSON. Message thread only.
class PaneLayoutSettings {
public:
    static constexpr int kEditorMaximumWidth = 1280;

    // {"searchResultListWidth", "editorMaximumWidth", "detailViewMaximumWidth"}, in this order.
    juce::String toJson();

    int searchResultListWidth = 380;
    int detailViewMaximumWidth = 640;
    juce::String cachedJson;
    // Whether the right pane shows the editor; the preset detail clears it
    // before it sends a preset.
    bool editorVisible = false;
};

}  // namespace librarian
