#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace support::loopback {

// A two-way byte link between the application and a simulated pedalboard.
// Frames wait until they are taken, so (as over a real link) an answer never
// arrives inside the call that sent the request.
class ByteWire {
public:
    using Bytes = std::vector<uint8_t>;

    void sendToDevice(Bytes frame) { toDevice.push_back(std::move(frame)); }
    void sendToApplication(Bytes frame) { toApplication.push_back(std::move(frame)); }

    std::optional<Bytes> takeForDevice() { return take(toDevice); }
    std::optional<Bytes> takeForApplication() { return take(toApplication); }

    bool isQuiet() const { return toDevice.empty() && toApplication.empty(); }

private:
    static std::optional<Bytes> take(std::deque<Bytes>& queue) {
        if (queue.empty())
            return std::nullopt;
        auto frame = std::move(queue.front());
        queue.pop_front();
        return frame;
    }

    std::deque<Bytes> toDevice;
    std::deque<Bytes> toApplication;
};

}  // namespace support::loopback
