#pragma once

#include <juce_core/juce_core.h>

#include <climits>

namespace librarian {

// One level of one tab: the selection and scroll position it was left with,
// and the keyboard's place when it was left: the row the user opened, or
// where the keyboard was when another tab was chosen.
struct NavigationEntry {
    juce::String artistId;    // empty: no artist
    int productId = INT_MAX;  // INT_MAX: no product
    int effectId = INT_MAX;   // INT_MAX: no effect
    double scrollFraction = 0.0;
    int keyboardRow = -1;       // -1: none
    int rowsShown = 0;          // the rows its list had read when it was left
    bool autoAdvanced = false;  // left because its content had a single choice
};

// The levels of one tab; the top is the level shown and the size its depth.
// Never empty: it always keeps its root entry.
class NavigationStack {
public:
    NavigationStack() { reset(); }

    void reset();
    int getLevel() const { return entries.size(); }
    NavigationEntry& top() { return entries.getReference(entries.size() - 1); }
    const NavigationEntry& top() const { return entries.getReference(entries.size() - 1); }
    void push() { entries.add(NavigationEntry()); }
    // Removes the top, then every automatically left level below it, keeping
    // the root.
    void pop();
    // Whether going back reaches a level the user chose: one below the top
    // that was left by a choice. A root left automatically would only lead
    // back to where the user is.
    bool canGoBack() const;

private:
    juce::Array<NavigationEntry> entries;
};

}  // namespace librarian
