/*
 * Resets a tab to a fresh root, steps back past levels that were left automatically, and tells
 * whether going back would reach a level the user chose.
 */
#include "ui/librarian/browse/NavigationStack.h"

namespace librarian {

void NavigationStack::reset() {
    entries.clearQuick();
    entries.add(NavigationEntry());
}

void NavigationStack::pop() {
    if (entries.size() > 1)
        entries.removeLast();
    while (entries.size() > 1 && top().autoAdvanced)
        entries.removeLast();
}

bool NavigationStack::canGoBack() const {
    for (int i = 0; i < entries.size() - 1; ++i)
        if (!entries.getReference(i).autoAdvanced)
            return true;
    return false;
}

}  // namespace librarian
