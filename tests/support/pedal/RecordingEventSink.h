#pragma once

#include "device/services/EventSinkIf.h"
#include "support/pedal/ManualMessageThread.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace support::pedal {

// Stands in for the application's event bus: records every event (type,
// text form, and for posted events the event itself) and calls `onEvent`
// while the event is alive. Posted events are handled on the manual message
// thread when one is given, else at once on the posting thread.
class RecordingEventSink : public device::EventSinkIf {
public:
    struct Entry {
        int type = -1;
        juce::String text;
        bool posted = false;
        device::DeviceLinkMessage::Ptr event;
    };

    explicit RecordingEventSink(ManualMessageThread* messageThread = nullptr);

    void handleEvent(const device::DeviceLinkMessage& event) override;
    void postEvent(device::DeviceLinkMessage::Ptr event) override;

    std::vector<Entry> getEntries() const;
    std::vector<int> getTypes() const;
    int count(int type) const;
    void clear();

    // Waits (bounded) until `count` events of `type` were recorded.
    bool waitFor(int type, int count, int timeoutMs) const;

    // The last posted event of type T, or null.
    template <typename T>
    juce::ReferenceCountedObjectPtr<T> lastPosted() const {
        const std::lock_guard<std::mutex> scope(mutex);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->type == T::kType && it->event != nullptr)
                return dynamic_cast<T*>(it->event.get());
        return nullptr;
    }

    // Called for every event while it is handled (on the handling thread).
    std::function<void(const device::DeviceLinkMessage&)> onEvent;

private:
    void record(const device::DeviceLinkMessage& event, device::DeviceLinkMessage::Ptr kept);

    ManualMessageThread* messageThread;
    mutable std::mutex mutex;
    mutable std::condition_variable recorded;
    std::vector<Entry> entries;
};

}  // namespace support::pedal
