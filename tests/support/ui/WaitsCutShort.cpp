#include "ui/WaitsCutShort.h"

#include <utility>

namespace uitest {

namespace {

// Set once by a program's main, before its first test.
std::function<bool()>& cutShortWhen() {
    static std::function<bool()> over;
    return over;
}

}  // namespace

void cutWaitsShortWhen(std::function<bool()> over) {
    cutShortWhen() = std::move(over);
}

bool waitsAreCutShort() {
    const auto& over = cutShortWhen();
    return over != nullptr && over();
}

}  // namespace uitest
