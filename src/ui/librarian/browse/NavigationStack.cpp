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

}  // namespace librarian
