// Throughput of the 7-bit packing of SysEx payloads, beside a plain copy of
// the same bytes as the floor.
#include "device/sysex/SevenBitPacking.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

device::ByteArray rawBytes(size_t length) {
    device::ByteArray raw(length);
    for (size_t i = 0; i < length; ++i)
        raw[i] = static_cast<uint8_t>(i * 131 + 7);
    return raw;
}

void BM_Memcpy(benchmark::State& state) {
    const auto raw = rawBytes(static_cast<size_t>(state.range(0)));
    device::ByteArray copy(raw.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), raw.data(), raw.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_Pack7Bit(benchmark::State& state) {
    const auto raw = rawBytes(static_cast<size_t>(state.range(0)));
    device::ByteArray packed;
    for (auto _ : state) {
        device::pack7Bit(packed, raw);
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_Unpack7Bit(benchmark::State& state) {
    device::ByteArray packed;
    device::pack7Bit(packed, rawBytes(static_cast<size_t>(state.range(0))));
    device::ByteArray raw;
    for (auto _ : state) {
        raw.clear();
        device::unpack7Bit(raw, packed);
        benchmark::DoNotOptimize(raw.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// A keep-alive, a typical preset and the largest preset that can be chunked.
BENCHMARK(BM_Memcpy)->Arg(4)->Arg(576)->Arg(16320);
BENCHMARK(BM_Pack7Bit)->Arg(4)->Arg(576)->Arg(16320);
BENCHMARK(BM_Unpack7Bit)->Arg(4)->Arg(576)->Arg(16320);

}  // namespace
