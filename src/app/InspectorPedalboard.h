#pragma once

#include "framework/commandProtocol/handler/CommandRequestDispatcher.h"
#include "simulation/SimulatedPedalboard.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace app {

// The pedalboard of its own the developer page's protocol inspector answers
// held requests as. It is made only for an inspector in use, in the data
// folder rather than the temporary one, and each run has a new one: a start
// removes the file a run ended by a crash left, the end of a run its own.
class InspectorPedalboard {
public:
    static constexpr const char* kFileName = "protocol-inspector-pedalboard.sqlite3";

    explicit InspectorPedalboard(const juce::File& dataFolder);
    ~InspectorPedalboard();

    InspectorPedalboard(const InspectorPedalboard&) = delete;
    InspectorPedalboard& operator=(const InspectorPedalboard&) = delete;

    // What plays the pedalboard, made at the first call; null where its
    // board database cannot be made (a folder that cannot be written).
    std::shared_ptr<framework::commandProtocol::CommandRequestDispatcher> getDispatcher();

private:
    void removeFiles() const;

    const juce::File file;
    std::shared_ptr<simulation::SimulatedPedalboard> device;
};

}  // namespace app
