// Throughput of the compact integer forms and of a string round trip, each beside a memcpy of
// the same bytes as the baseline. Bytes processed are the bytes on the wire.

#include "framework/serializer/SerializerBinary.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {
using framework::serializer::SerializerBinary;
using framework::serializer::SerializerBuffer;

constexpr int kValueCount = 4096;

// Values spread over every encoded length, as ids, counts and parameter values are in practice:
// mostly small, some large.
std::vector<uint32_t> unsignedValues() {
    std::mt19937 random(42);
    const uint32_t limits[] = {64, 16384, 4194304, 0xFFFFFFFFu};
    std::vector<uint32_t> values;
    for (int i = 0; i < kValueCount; ++i) {
        // Seven values in eight use the limit 64; every eighth draws one of the four limits at
        // random. Of 4096 values 512 draw, about 128 for each limit.
        const uint32_t limit = limits[(i % 8 == 0) ? random() % 4 : 0];
        // The remainder stays below the limit, so 0xFFFFFFFF itself never occurs.
        values.push_back(random() % limit);
    }
    return values;
}

std::vector<int32_t> signedValues() {
    std::vector<int32_t> values;
    // The lowest bit picks the sign and the rest the magnitude: 6 gives 3, 7 gives -3, and 1 gives
    // 0. Halving first keeps even the largest value within int32_t, so neither the cast nor the
    // negation can overflow.
    for (uint32_t value : unsignedValues())
        values.push_back(static_cast<int32_t>(value / 2) * ((value & 1) != 0 ? -1 : 1));
    return values;
}

template <typename T>
std::vector<uint8_t> encoded(const std::vector<T>& values) {
    SerializerBinary s(1);
    for (T value : values) {
        // Chosen at compile time from the element type, so one template serves both the signed and
        // the unsigned streams.
        if constexpr (std::is_signed_v<T>)
            s.writeInt32(value);
        else
            s.writeUInt32(value);
    }
    // The bytes are copied out because the serializer and its buffer end with this function.
    return std::vector<uint8_t>(s.getBuffer(), s.getBuffer() + s.getWriteLength());
}

void compactUInt32Encode(benchmark::State& state) {
    const auto values = unsignedValues();
    const auto bytes = encoded(values);
    SerializerBinary s(static_cast<uint32_t>(bytes.size()));
    for (auto _ : state) {
        // Each iteration writes the same stream again from the start; without this the stream
        // would grow with the iteration count.
        s.rewindWrite();
        for (uint32_t value : values)
            s.writeUInt32(value);
        benchmark::DoNotOptimize(s.getBuffer());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void compactUInt32Decode(benchmark::State& state) {
    auto bytes = encoded(unsignedValues());
    // The serializer borrows the vector's storage, so `bytes` must outlive it; being declared
    // first, it is destroyed last.
    SerializerBinary s(bytes.data(), static_cast<uint32_t>(bytes.size()), SerializerBuffer::kBorrow);
    for (auto _ : state) {
        s.rewind();
        uint32_t value = 0;
        // The stream holds no count of its own, so the loop relies on unsignedValues() having
        // pushed exactly kValueCount values.
        for (int i = 0; i < kValueCount; ++i) {
            s.readUInt32(value);
            // Kept inside the inner loop so that the compiler can't drop a read whose value the
            // next one overwrites.
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void compactInt32Encode(benchmark::State& state) {
    const auto values = signedValues();
    const auto bytes = encoded(values);
    SerializerBinary s(static_cast<uint32_t>(bytes.size()));
    for (auto _ : state) {
        s.rewindWrite();
        for (int32_t value : values)
            s.writeInt32(value);
        benchmark::DoNotOptimize(s.getBuffer());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void compactInt32Decode(benchmark::State& state) {
    auto bytes = encoded(signedValues());
    SerializerBinary s(bytes.data(), static_cast<uint32_t>(bytes.size()), SerializerBuffer::kBorrow);
    for (auto _ : state) {
        // Without going back to the start, the second iteration would read past the last value.
        s.rewind();
        int32_t value = 0;
        for (int i = 0; i < kValueCount; ++i) {
            s.readInt32(value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

// The integer streams above, copied with memcpy.
void memcpyIntegerStream(benchmark::State& state) {
    const auto bytes = encoded(unsignedValues());
    std::vector<uint8_t> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler assume the target is read, so the copy can't be removed as a dead
        // store.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void stringRoundTrip(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'p');
    SerializerBinary s(static_cast<uint32_t>(text.size() + 5));
    std::string back;
    for (auto _ : state) {
        // Both positions go back: the write position so that the string replaces the previous one,
        // the read position so that readString begins at it.
        s.rewindWrite();
        s.rewind();
        s.writeString(text).readString(back);
        benchmark::DoNotOptimize(back.data());
    }
    // Every iteration rewinds first, so the length left after the loop is that of one string,
    // counted once although it is both written and read.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.getWriteLength()));
}

// A string round trip is two copies of its bytes: into the buffer and out again.
void memcpyStringRoundTrip(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'p');
    std::vector<char> wire(text.size());
    // Sized beforehand, since memcpy fills existing storage and never resizes the string.
    std::string back(text.size(), '\0');
    for (auto _ : state) {
        std::memcpy(wire.data(), text.data(), text.size());
        std::memcpy(back.data(), wire.data(), wire.size());
        benchmark::DoNotOptimize(back.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

BENCHMARK(compactUInt32Encode);
BENCHMARK(compactUInt32Decode);
BENCHMARK(compactInt32Encode);
BENCHMARK(compactInt32Decode);
BENCHMARK(memcpyIntegerStream);
BENCHMARK(stringRoundTrip)->Arg(16)->Arg(256)->Arg(4096);
// The same lengths as stringRoundTrip, so that each of its figures has a baseline beside it.
BENCHMARK(memcpyStringRoundTrip)->Arg(16)->Arg(256)->Arg(4096);
}  // namespace
