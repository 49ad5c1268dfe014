#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// Lays out one section of the settings page: a header, then groups of
// components as vertical lists (mode 0) or one row (mode 1), with sub-headers
// and separators when there are several groups. Made and dropped within one
// layout of the page.
class SettingsSection {
public:
    using Group = juce::Array<juce::Component*>;

    static constexpr int kRowHeight = 27;
    static constexpr int kGap = 13;
    // A label longer than this many code points takes more than one row.
    static constexpr int kCharactersPerRow = 65;

    SettingsSection(juce::Component* header, const Group& group, const juce::Array<int>& groupModes, int x, int y,
                    int width);
    SettingsSection(juce::Component* header, const Group& subHeaders, const juce::Array<Group>& groups,
                    const juce::Array<int>& groupModes, int x, int y, int width);

    int getTop() const { return top; }
    int getHeight() const { return height; }
    bool isMultiGroup() const { return multiGroup; }
    juce::Array<int> getSeparatorPositions() const { return separatorPositions; }

    // The height a label's text takes in a list.
    static int labelHeight(const juce::String& text);

private:
    void layout(int x, int y, int width);
    int layoutList(const Group& group, int x, int cursor, int width);
    int layoutRow(const Group& group, int x, int cursor, int width);

    juce::Component* header = nullptr;
    Group subHeaders;
    juce::Array<Group> groups;
    int top = 0;
    int height = 0;
    bool multiGroup = false;
    juce::Array<int> separatorPositions;
    juce::Array<int> groupModes;
};

}  // namespace ui
