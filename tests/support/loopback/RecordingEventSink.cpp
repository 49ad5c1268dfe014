/*
 * Logs handler events in arrival order and answers questions about them by filtering that log. The
 * log grows until clear() is called, so the queries cover everything since then. A reaction, when
 * set, runs after its event is logged.
 */
#include "support/loopback/RecordingEventSink.h"

#include "framework/commandProtocol/CommandHeader.h"

#include <algorithm>
#include <utility>

namespace support::loopback {

RecordingEventSink::RecordingEventSink(std::function<int64_t()> clockToUse) : clock(std::move(clockToUse)) {}

void RecordingEventSink::handleEvent(const Event& event) {
    // Stored before the reaction runs, so events the reaction triggers land behind the one that
    // caused them. The reaction gets the caller's event, not the stored copy, which may move when
    // `entries` grows.
    entries.push_back({clock ? clock() : 0, event});
    if (reaction)
        reaction(event);
}

std::vector<RecordingEventSink::EventType> RecordingEventSink::types() const {
    std::vector<EventType> result;
    for (const auto& entry : entries)
        result.push_back(entry.event.type);
    return result;
}

std::vector<int64_t> RecordingEventSink::timesOf(EventType type) const {
    std::vector<int64_t> result;
    for (const auto& entry : entries)
        if (entry.event.type == type)
            result.push_back(entry.timeMs);
    return result;
}

// Events without a command are skipped, so the list can be shorter than count() for the same type.
std::vector<int32_t> RecordingEventSink::sentCommandIds() const {
    // Peeking draws nothing from a shared context; a private one will do.
    const auto context = std::make_shared<framework::commandProtocol::ContextObj>();
    std::vector<int32_t> result;
    for (const auto& entry : entries)
        if (entry.event.type == EventType::sendSerializedCommand && entry.event.command != nullptr)
            result.push_back(
                framework::commandProtocol::command::CommandHeader(context, *entry.event.command).commandId);
    return result;
}

std::vector<bool> RecordingEventSink::enableFlags() const {
    std::vector<bool> result;
    for (const auto& entry : entries)
        if (entry.event.type == EventType::enableUserInterface)
            result.push_back(entry.event.enable);
    return result;
}

size_t RecordingEventSink::count(EventType type) const {
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [type](const Entry& entry) { return entry.event.type == type; }));
}

}  // namespace support::loopback
