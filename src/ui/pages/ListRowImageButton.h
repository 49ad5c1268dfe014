#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A row button of the library's result lists: an embedded picture filling
// the button, a fixed caption across its lower part.
class ListRowImageButton : public juce::Button {
public:
    ListRowImageButton(const juce::String& name, const char* resourceName, const juce::String& caption);

    // Where the caption goes: from 4.5/6 of the height, a tenth of it high.
    static juce::Rectangle<int> getCaptionBounds(int width, int height);

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    const char* const resourceName;
    const juce::String caption;
    juce::Image image;
};

class DeleteButton : public ListRowImageButton {
public:
    explicit DeleteButton(const juce::String& name) : ListRowImageButton(name, "listbuttondelete_png", "DELETE") {}
};

class CopyButton : public ListRowImageButton {
public:
    explicit CopyButton(const juce::String& name) : ListRowImageButton(name, "listbuttoncopy_png", "COPY") {}
};

class RenameButton : public ListRowImageButton {
public:
    explicit RenameButton(const juce::String& name) : ListRowImageButton(name, "listbuttonrename_png", "RENAME") {}
};

}  // namespace ui
