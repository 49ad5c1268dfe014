#pragma once

#include "framework/commandProtocol/handler/CommandProtocolEventSinkIf.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace support::loopback {

// Records every handler event with the time it arrived, then lets an
// optional reaction play the application's part.
class RecordingEventSink : public framework::commandProtocol::CommandProtocolEventSinkIf {
public:
    using Event = framework::commandProtocol::CommandProtocolEvent;
    using EventType = framework::commandProtocol::CommandProtocolEventType;

    struct Entry {
        int64_t timeMs = 0;
        Event event;
    };

    // The clock stamps each entry; without one every entry gets time 0.
    explicit RecordingEventSink(std::function<int64_t()> clock = {});

    void handleEvent(const Event& event) override;

    std::vector<EventType> types() const;
    // The times of the events of one type, in arrival order.
    std::vector<int64_t> timesOf(EventType type) const;
    // The command ids of the sent commands, in sending order.
    std::vector<int32_t> sentCommandIds() const;
    // The enable flags of the user-interface events, in arrival order.
    std::vector<bool> enableFlags() const;
    size_t count(EventType type) const;
    void clear() { entries.clear(); }

    std::function<void(const Event&)> reaction;
    std::vector<Entry> entries;

private:
    std::function<int64_t()> clock;
};

}  // namespace support::loopback
