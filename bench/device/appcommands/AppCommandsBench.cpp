#include "framework/commands/RequestFactories.h"
#include "support/appcommands/AppCommandsLoopback.h"
#include "simulation/SimulatedPedalboard.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kSlot = 1;
constexpr int32_t kSectionId = 3;

framework::datamodel::SonocraftParameter editedParameter(int32_t value) {
    framework::datamodel::SonocraftParameter parameter;
    parameter.id = 4;
    parameter.value = value;
    return parameter;
}

// A connected pedalboard product, past its initial requests, speaking to the
// simulated pedalboard over its board database.
struct ConnectedPedalboard {
    ConnectedPedalboard() {
        loop.initialRequests.requestsByProduct[loop.productId] = {};
        loop.connect();
    }

    simulation::SimulatedPedalboard pedalboard;
    support::appcommands::AppCommandsLoopback loop{pedalboard};
};

// One live edit made in the application (command 1014): out through the
// handler's queue in a SysEx frame, applied to the simulated pedalboard's
// live presets, and its answer 1015 back through the application's handler.
void applicationLiveUpdateRoundTrip(benchmark::State& state) {
    ConnectedPedalboard connected;
    auto& loop = connected.loop;
    int32_t value = 0;

    for (auto _ : state) {
        loop.send(*framework::commands::makeLiveSonocraftEffectSectionUpdateRequest(kSlot, kSectionId,
                                                                                    editedParameter(value++ & 0x7F)));
        benchmark::DoNotOptimize(loop.framesToApplication.back().data());
        loop.framesToDevice.clear();
        loop.framesToApplication.clear();
        loop.events.clear();
    }
}

// One live edit made on the pedal (command 1014) travelling to the
// application's handler in a SysEx frame, its events, and the answer 1015
// travelling back to the simulated pedalboard.
void pedalLiveUpdateRoundTrip(benchmark::State& state) {
    ConnectedPedalboard connected;
    auto& loop = connected.loop;
    const auto edit =
        framework::commands::makeLiveSonocraftEffectSectionUpdateRequest(kSlot, kSectionId, editedParameter(17));
    const framework::commands::LiveSonocraftUpdateRequest fromPedal(connected.pedalboard.context, edit->argument);

    for (auto _ : state) {
        loop.sendFromDevice(fromPedal);
        benchmark::DoNotOptimize(loop.framesToDevice.back().data());
        loop.framesToDevice.clear();
        loop.framesToApplication.clear();
        loop.layers.clear();
        loop.appEvents.clear();
    }
}

BENCHMARK(applicationLiveUpdateRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(pedalLiveUpdateRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
