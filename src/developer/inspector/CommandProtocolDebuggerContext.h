#pragma once

#include "device/services/EventSinkIf.h"
#include "framework/commandProtocol/handler/CommandRequestDispatcher.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace developer::inspector {

// Shared by every row and view of one inspector; owned by the inspector.
struct CommandProtocolDebuggerContext {
    static constexpr uint16_t kNoMidiId = 0xFFFF;

    // Plays the device: turns a request into the device's answer.
    std::shared_ptr<framework::commandProtocol::CommandRequestDispatcher> dispatcher;
    // Makes the dispatcher once the inspector is first shown: the device is
    // made only for an inspector in use.
    std::function<std::shared_ptr<framework::commandProtocol::CommandRequestDispatcher>()> makeDispatcher;
    // Whether the application knows the preset of that id; none knows no preset.
    std::function<bool(const juce::String&)> isKnownSonocraft;
    // Product id of the played device; kNoMidiId while none is chosen.
    uint16_t midiId = kNoMidiId;
    // Receives every simulated answer as a received command (not owned).
    device::EventSinkIf* messageListener = nullptr;

    void setMidiId(uint16_t id) { midiId = id; }
};

}  // namespace developer::inspector
