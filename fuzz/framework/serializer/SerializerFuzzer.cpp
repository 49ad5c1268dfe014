// Feeds arbitrary bytes to the serializer readers. The first byte picks the reader family; the
// rest is the input, which also chooses the sequence of reads (each step reads a one-byte
// operation code from the input, then the value it names). Every value read is written again
// and read back, which must give the same value, and the cursors must stay inside the data.
//
// A new reader family is one more function and one more row of kFamilies.

#include "framework/serializer/SerializerBinary.h"
#include "framework/serializer/SerializerGeneric.h"
#include "framework/serializer/SerializerText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
using framework::serializer::SerializerBinary;
using framework::serializer::SerializerBuffer;
using framework::serializer::SerializerGeneric;
using framework::serializer::SerializerText;

constexpr int kMaxSteps = 256;

void check(bool condition) {
    if (!condition)
        std::abort();
}

template <typename Serializer>
void checkCursors(const Serializer& s) {
    check(s.getReadPos() <= s.getReadableLength());
    check(s.getReadableLength() <= s.getCapacity());
}

// Writes `value` with `write` into a fresh serializer made by `makeWriter`, reads it back with
// `read` and checks that the same value comes out.
template <typename T, typename MakeWriter, typename Write, typename Read>
void checkRoundTrip(const T& value, MakeWriter makeWriter, Write write, Read read) {
    auto writer = makeWriter();
    write(*writer, value);
    check(!writer->hasFailed());
    T back{};
    read(*writer, back);
    check(!writer->hasFailed());
    check(back == value);
}

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

// One pass of reads over `s`, with round trips through serializers from `makeWriter`.
// `exactFloats` is false for the text form, whose float token keeps six decimals only.
template <typename Serializer, typename MakeWriter>
void readScript(Serializer& s, MakeWriter makeWriter, bool exactFloats) {
    for (int step = 0; step < kMaxSteps && !s.hasFailed(); ++step) {
        uint8_t operation = 0;
        s.readUInt8(operation);
        if (s.hasFailed())
            break;

        switch (operation % 10) {
            case 0: {
                uint8_t v = 0;
                s.readUInt8(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, uint8_t x) { w.writeUInt8(x); },
                        [](auto& r, uint8_t& x) { r.readUInt8(x); });
                break;
            }
            case 1: {
                bool v = false;
                s.readBool(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, bool x) { w.writeBool(x); },
                        [](auto& r, bool& x) { r.readBool(x); });
                break;
            }
            case 2: {
                uint32_t v = 0;
                s.readUInt32(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, uint32_t x) { w.writeUInt32(x); },
                        [](auto& r, uint32_t& x) { r.readUInt32(x); });
                break;
            }
            case 3: {
                int32_t v = 0;
                s.readInt32(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, int32_t x) { w.writeInt32(x); },
                        [](auto& r, int32_t& x) { r.readInt32(x); });
                break;
            }
            case 4: {
                float v = 0;
                s.readFloat(v);
                if (!s.hasFailed() && exactFloats) {
                    auto writer = makeWriter();
                    writer->writeFloat(v);
                    float back = 0;
                    writer->readFloat(back);
                    check(sameBits(back, v));
                }
                break;
            }
            case 5: {
                std::string v;
                s.readString(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, const std::string& x) { w.writeString(x); },
                        [](auto& r, std::string& x) { r.readString(x); });
                break;
            }
            case 6: {
                std::vector<uint32_t> v;
                s.readUInt32Vector(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, const std::vector<uint32_t>& x) { w.writeUInt32Vector(x); },
                        [](auto& r, std::vector<uint32_t>& x) { r.readUInt32Vector(x); });
                break;
            }
            case 7: {
                std::vector<int32_t> v;
                s.readInt32Vector(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, const std::vector<int32_t>& x) { w.writeInt32Vector(x); },
                        [](auto& r, std::vector<int32_t>& x) { r.readInt32Vector(x); });
                break;
            }
            case 8: {
                std::vector<std::string> v;
                s.readStringVector(v);
                if (!s.hasFailed())
                    checkRoundTrip(
                        v, makeWriter, [](auto& w, const std::vector<std::string>& x) { w.writeStringVector(x); },
                        [](auto& r, std::vector<std::string>& x) { r.readStringVector(x); });
                break;
            }
            default: {
                uint32_t count = 0;
                s.readCount(count);
                check(s.hasFailed() || count <= s.getReadableLength() - s.getReadPos());
                break;
            }
        }
        checkCursors(s);
    }
    checkCursors(s);
}

std::vector<uint8_t> copyOf(const uint8_t* data, size_t size) {
    return std::vector<uint8_t>(data, data + size);
}

void fuzzBinary(const uint8_t* data, size_t size, bool compact) {
    // Borrowed over a copy of exactly the input, so ASan sees any read past its end.
    auto bytes = copyOf(data, size);
    SerializerBinary s(bytes.data(), static_cast<uint32_t>(size), SerializerBuffer::kBorrow, compact);
    readScript(
        s, [compact] { return std::make_unique<SerializerBinary>(1, compact); }, true);
}

void fuzzBinaryCompact(const uint8_t* data, size_t size) {
    fuzzBinary(data, size, true);
}

void fuzzBinaryFixed(const uint8_t* data, size_t size) {
    fuzzBinary(data, size, false);
}

void fuzzText(const uint8_t* data, size_t size) {
    auto bytes = copyOf(data, size);
    SerializerText s(bytes.data(), static_cast<uint32_t>(size), SerializerBuffer::kBorrow);
    // Room for any token of the input, its separator and its terminator.
    const auto capacity = static_cast<uint32_t>(2 * size + 64);
    readScript(
        s, [capacity] { return std::make_unique<SerializerText>(capacity); }, false);
}

void fuzzGeneric(const uint8_t* data, size_t size) {
    auto bytes = copyOf(data, size);
    SerializerGeneric s(bytes.data(), static_cast<uint32_t>(size), SerializerBuffer::kCopy);
    readScript(
        s, [] { return std::make_unique<SerializerGeneric>(1u); }, true);
}

using Family = void (*)(const uint8_t* data, size_t size);

const Family kFamilies[] = {
    fuzzBinaryCompact,
    fuzzBinaryFixed,
    fuzzText,
    fuzzGeneric,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 0xFFFFFFFFu)
        return 0;
    const Family family = kFamilies[data[0] % (sizeof(kFamilies) / sizeof(kFamilies[0]))];
    family(data + 1, size - 1);
    return 0;
}
