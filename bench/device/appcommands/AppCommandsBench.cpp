#include "framework/commands/RequestFactories.h"
#include "support/appcommands/AppCommandsLoopback.h"

#include <benchmark/benchmark.h>

namespace
{

// One live edit made on the pedal (command 1014) travelling to the
// application's handler in a SysEx frame, its events, and the answer 1015
// travelling back to the pedalboard.
void liveUpdateRoundTrip (benchmark::State& state)
{
    support::appcommands::AppCommandsLoopback loop;
    loop.initialRequests.requestsByProduct[loop.productId] = {};
    loop.connect();

    framework::datamodel::SonocraftParameter parameter;
    parameter.id = 4;
    parameter.value = 17;
    const auto edit = framework::commands::makeLiveSonocraftEffectSectionUpdateRequest (1, 3, parameter);
    const framework::commands::LiveSonocraftUpdateRequest fromPedal (loop.pedalboard.context, edit->argument);

    for (auto _ : state)
    {
        loop.sendFromDevice (fromPedal);
        benchmark::DoNotOptimize (loop.framesToDevice.back().data());
        loop.framesToDevice.clear();
        loop.layers.clear();
        loop.appEvents.clear();
    }
}

BENCHMARK (liveUpdateRoundTrip)->Unit (benchmark::kMicrosecond);

} // namespace
