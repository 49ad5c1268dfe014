/*
 * Keeps one process-wide updater pointer, atomic so threads can publish and read it without a
 * lock; it is not owned here.
 */
#include "appdatabase/ContentLookupIf.h"

#include <atomic>

namespace appdatabase {

namespace {
std::atomic<ContentLookupIf*> currentUpdater{nullptr};
}

ContentLookupIf* getContentUpdater() {
    return currentUpdater.load();
}

void setContentUpdater(ContentLookupIf* updater) {
    currentUpdater.store(updater);
}

}  // namespace appdatabase
