/*
 * Keeps two sets of step bits under one lock, those to do and those done, and ends the process
 * with a message made from their difference. The library's pointer is kept from its opening until
 * its step is done, so the end can still try to close it within a time limit.
 */
#include "app/ShutdownSteps.h"

#include "app/BoundedShutdown.h"
#include "appdatabase/storage/SonocraftStorage.h"

#include <chrono>
#include <string>

namespace app {

namespace {

// What is lost when a step is not done, in the order the shutdown does them.
constexpr struct {
    ShutdownSteps::Step step;
    const char* left;
} kUndone[] = {
    {ShutdownSteps::Step::keepUsageEvents, "keep the usage events not sent yet"},
    {ShutdownSteps::Step::closeLibrary,
     "close the library (a request on it did not end): the next start checks all of it"},
    {ShutdownSteps::Step::keepSettings, "keep the window's size and place and the settings not saved yet"},
};

}  // namespace

void ShutdownSteps::toDo(Step step) {
    const std::lock_guard<std::mutex> guard(lock);
    stepsToDo |= bit(step);
}

void ShutdownSteps::libraryOpened(appdatabase::SonocraftStorage& storage) {
    const std::lock_guard<std::mutex> guard(lock);
    library = &storage;
    stepsToDo |= bit(Step::closeLibrary);
}

void ShutdownSteps::done(Step step) {
    const std::lock_guard<std::mutex> guard(lock);
    stepsDone |= bit(step);
    // From here the storage may be destroyed, so the end must not reach for it.
    if (step == Step::closeLibrary)
        library = nullptr;
}

void ShutdownSteps::endTheProcess() {
    // Held until the process has ended: the storage outlives the hold.
    lock.lock();
    if (library != nullptr) {
        // A close that fails within the limit leaves the step undone, and its text joins the
        // message.
        libraryHeld = library->closeAtTheEnd(std::chrono::milliseconds(kLibraryLimitMs));
        if (libraryHeld)
            stepsDone |= bit(Step::closeLibrary);
    }
    std::string left;
    // Two steps left read "What it could not do: first; second."
    for (const auto& undone : kUndone)
        if ((stepsToDo & ~stepsDone & bit(undone.step)) != 0)
            left += (left.empty() ? "What it could not do: " : "; ") + std::string(undone.left);
    ShutdownDeadline::endTheProcess(left.empty() ? left : left + ".\n");
}

}  // namespace app
