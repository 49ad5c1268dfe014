/*
 * Lays out one titled section: a header, then one or more groups of components, as a list or as a
 * row. The constructors do the whole job, so building a section moves the components it is given.
 * Afterwards the object serves only to report its top, height and separator positions, and the
 * caller uses the height to place the next section.
 */
#include "ui/pages/SettingsSection.h"

#include "ui/pages/RadioButton.h"

namespace ui {

SettingsSection::SettingsSection(juce::Component* headerComponent, const Group& group, const juce::Array<int>& modes,
                                 int x, int y, int width)
    : header(headerComponent), groups({group}), top(y), groupModes(modes) {
    // One group means no sub-headers and no separators; layout() tells the cases apart by the
    // number of groups.
    layout(x, y, width);
}

SettingsSection::SettingsSection(juce::Component* headerComponent, const Group& subHeaderComponents,
                                 const juce::Array<Group>& groupList, const juce::Array<int>& modes, int x, int y,
                                 int width)
    : header(headerComponent),
      subHeaders(subHeaderComponents),
      groups(groupList),
      top(y),
      multiGroup(true),
      groupModes(modes) {
    layout(x, y, width);
}

int SettingsSection::labelHeight(const juce::String& text) {
    const int n = text.length();
    return n > kCharactersPerRow ? (n / kCharactersPerRow) * kRowHeight : kRowHeight;
}

// Keeps cursor equal to y + height through the loop, so whatever is added to one must be added to
// the other.
void SettingsSection::layout(int x, int y, int width) {
    if (header != nullptr)
        header->setBounds(x, y, width, kRowHeight);
    height = kRowHeight;
    int cursor = y + kRowHeight;
    for (int g = 0; g < groups.size(); ++g) {
        if (groups.size() > 1) {
            // A missing sub-header still takes its 34 pixels.
            if (auto* subHeader = subHeaders[g])
                subHeader->setBounds(x + 8, cursor + kGap, width, kRowHeight);
            height += 34;
            cursor += 34;
        }
        int grown = 0;
        // Mode 0 is a list and 1 a row; any other value places nothing and adds no height.
        // juce::Array returns 0 for an index past its end, so a group without a mode becomes a
        // list.
        switch (groupModes[g]) {
            case 0:
                grown = layoutList(groups.getReference(g), x, cursor, width);
                break;
            case 1:
                grown = layoutRow(groups.getReference(g), x, cursor, width);
                break;
            default:
                break;
        }
        height += grown;
        cursor += grown;
        // Separators go between groups only, so two groups give one line.
        if (groups.size() > 1 && g < groups.size() - 1) {
            height += 6;
            cursor += 6;
            separatorPositions.add(y + height + 5);
        }
    }
    // Blank space below the last group, which sets the next section apart.
    height += kRowHeight;
}

// Places the components one below another, each with a gap above it, and returns the height used.
// The type decides indent and height.
int SettingsSection::layoutList(const Group& group, int x, int cursor, int width) {
    int grown = 0;
    for (auto* component : group) {
        int h = kRowHeight;
        const int y = cursor + grown + kGap;
        if (auto* label = dynamic_cast<juce::Label*>(component)) {
            h = labelHeight(label->getText());
            component->setBounds(x + 8, y, width - x - 8, h);
        } else if (dynamic_cast<juce::HyperlinkButton*>(component) != nullptr) {
            component->setBounds(x + 8, y, width - x - 8, h);
        } else if (dynamic_cast<RadioButton*>(component) != nullptr) {
            component->setBounds(x + 13, y, width - x - 8, h);
        } else {
            h = 50;
            // Leaves 2.5 percent free on the right: at width 400 and x 0 the component starts at 8
            // and is 382 wide, ending at 390.
            component->setBounds(x + 8, y, width - static_cast<int>(width * 0.025) - (x + 8), h);
        }
        grown += kGap + h;
    }
    return grown;
}

int SettingsSection::layoutRow(const Group& group, int x, int cursor, int width) {
    // Also keeps the division below from dividing by zero.
    if (group.isEmpty())
        return kGap;
    // Three radio buttons in a width of 390 get a step of 130 and start at 13, 143 and 273 when x
    // is 0.
    const int step = width / group.size();
    int column = x + 8;
    int rowHeight = 0;
    for (auto* component : group) {
        if (dynamic_cast<juce::Label*>(component) != nullptr ||
            dynamic_cast<juce::HyperlinkButton*>(component) != nullptr) {
            component->setBounds(column, cursor + kGap, width, kRowHeight);
            rowHeight = kRowHeight;
        } else if (dynamic_cast<RadioButton*>(component) != nullptr) {
            component->setBounds(column + 5, cursor + kGap, width, 33);
            rowHeight = 33;
        }
        // A component of another type is not placed but still uses up its column.
        column += step;
    }
    return kGap + rowHeight;
}

}  // namespace ui
