#pragma once

#include "device/services/MessageThreadIf.h"

namespace device {

// The message thread and clock of a running JUCE application.
class JuceMessageThread : public MessageThreadIf {
public:
    uint32_t getMillisecondCounter() override;
    std::unique_ptr<TimerIf> createTimer(std::function<void()> callback) override;
    void post(std::function<void()> call) override;
    uint32_t sleepUntil(juce::WaitableEvent& wake, std::optional<uint32_t> deadline) override;
};

}  // namespace device
