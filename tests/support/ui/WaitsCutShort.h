#pragma once

#include <functional>

// When the waits of the window tests stop before their limits. A test that
// has failed already gets nothing from waiting out each later step's limit:
// what a step after the failure waits for mostly cannot come (the window
// shows something else, or is gone with its program), so each later wait
// looks once more and answers what it saw. The main of the window test
// programs tells the waits when the running test has failed; programs that
// tell them nothing (the benchmarks) wait to the limits.
namespace uitest {

// `over` answers whether the waits from now on look only once.
void cutWaitsShortWhen(std::function<bool()> over);

// Whether a wait looks once more and ends, whatever time it has left.
bool waitsAreCutShort();

}  // namespace uitest
