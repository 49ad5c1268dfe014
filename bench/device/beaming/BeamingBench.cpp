#include "device/beaming/Beaming.h"
#include "device/beaming/SonoCraftBitStream.h"
#include "device/beaming/SonoCraftByteStream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Seconds the player needs to play the signal of `preset` at `sampleRate`.
double playTime(const std::vector<uint8_t>& preset, double sampleRate) {
    const device::SonoCraftByteStream bytes(preset, 0x00, 0x6C);
    const size_t bits = device::SonoCraftBitStream::getBitCount(static_cast<int>(sampleRate), bytes.getLength());
    const device::SonoCraftPcmStream pcm(device::SonoCraftBitStream::kBaud, sampleRate, bits);
    return static_cast<double>(pcm.getLength()) / sampleRate;
}

// Render speed of the whole chain (framing, bits, samples) for one preset;
// "x_realtime" is how many seconds of signal are rendered per second.
void renderBeamingSignal(benchmark::State& state) {
    const double sampleRate = static_cast<double>(state.range(0));
    const std::vector<uint8_t> preset(static_cast<size_t>(state.range(1)), 0x5A);

    for (auto _ : state) {
        device::Beaming player(sampleRate);
        if (!device::startBeaming(player, preset, 0x00, 0x6C)) {
            state.SkipWithError("startBeaming refused the preset");
            break;
        }
        benchmark::DoNotOptimize(player.isPlaying());
    }
    state.counters["x_realtime"] = benchmark::Counter(
        playTime(preset, sampleRate) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(renderBeamingSignal)
    ->Args({44100, 200})
    ->Args({48000, 200})
    ->Args({48000, 2000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
