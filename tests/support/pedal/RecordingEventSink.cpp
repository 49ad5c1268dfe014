/*
 * Keeps a list of events that tests can query or wait on from another thread. Direct and posted
 * events end in the same record method, which stores the entry under the lock, wakes the waiters
 * and then calls the hook of the test. With a manual message thread, a posted event is recorded
 * only once that thread runs its queue.
 */
#include "support/pedal/RecordingEventSink.h"

#include <algorithm>
#include <chrono>

namespace support::pedal {

RecordingEventSink::RecordingEventSink(ManualMessageThread* thread) : messageThread(thread) {}

void RecordingEventSink::handleEvent(const device::DeviceLinkMessage& event) {
    // Only a reference is at hand, so no event is kept and lastPosted passes over this entry.
    record(event, nullptr);
}

void RecordingEventSink::postEvent(device::DeviceLinkMessage::Ptr event) {
    if (messageThread == nullptr) {
        record(*event, event);
        return;
    }
    // The captured pointer keeps the event alive in the queue. The sink must outlive the queued
    // call.
    messageThread->post([this, event] { record(*event, event); });
}

void RecordingEventSink::record(const device::DeviceLinkMessage& event, device::DeviceLinkMessage::Ptr kept) {
    {
        const std::lock_guard<std::mutex> scope(mutex);
        entries.push_back({event.getType(), event.toString(), kept != nullptr, kept});
    }
    recorded.notify_all();
    // Called outside the lock, so the hook may query the sink. A waiter can wake before the hook
    // has finished.
    if (onEvent)
        onEvent(event);
}

std::vector<RecordingEventSink::Entry> RecordingEventSink::getEntries() const {
    const std::lock_guard<std::mutex> scope(mutex);
    return entries;
}

std::vector<int> RecordingEventSink::getTypes() const {
    const std::lock_guard<std::mutex> scope(mutex);
    std::vector<int> types;
    for (const auto& entry : entries)
        types.push_back(entry.type);
    return types;
}

int RecordingEventSink::count(int type) const {
    const std::lock_guard<std::mutex> scope(mutex);
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [type](const Entry& entry) { return entry.type == type; }));
}

void RecordingEventSink::clear() {
    const std::lock_guard<std::mutex> scope(mutex);
    entries.clear();
}

// Counts entries already present, so call clear first to wait for new ones only. Returns false on
// timeout.
bool RecordingEventSink::waitFor(int type, int wanted, int timeoutMs) const {
    std::unique_lock<std::mutex> scope(mutex);
    return recorded.wait_for(scope, std::chrono::milliseconds(timeoutMs), [&] {
        return std::count_if(entries.begin(), entries.end(),
                             [type](const Entry& entry) { return entry.type == type; }) >= wanted;
    });
}

}  // namespace support::pedal
