#pragma once

#include "framework/serializer/SerializerBuffer.h"
#include "framework/serializer/VectorForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::serializer {

// The container forms of the buffer-backed serializers: an element count that must not exceed
// the bytes that remain, and the vectors of plain elements (count, then the elements). Serializer
// is the class built on it; it gives writeUInt32/readUInt32 and the element forms.
template <typename Serializer>
class CountedForms : public SerializerBuffer {
public:
    using SerializerBuffer::SerializerBuffer;

    Serializer& writeCount(uint32_t count) { return self().writeUInt32(count); }

    Serializer& readCount(uint32_t& out) {
        self().readUInt32(out);
        // Every element takes at least one byte, so a larger count cannot be right.
        if (out > remaining()) {
            out = 0;
            failRead();
        }
        return self();
    }

    // Also the forms of Optional<uint32>, Optional<int32> and Optional<string>. Reading empties
    // `out` first; a failed read leaves it empty.
    Serializer& writeUInt32Vector(const std::vector<uint32_t>& values) {
        return writeVector(self(), values, [](Serializer& s, uint32_t value) { s.writeUInt32(value); });
    }
    Serializer& writeInt32Vector(const std::vector<int32_t>& values) {
        return writeVector(self(), values, [](Serializer& s, int32_t value) { s.writeInt32(value); });
    }
    Serializer& writeStringVector(const std::vector<std::string>& values) {
        return writeVector(self(), values, [](Serializer& s, const std::string& value) { s.writeString(value); });
    }
    Serializer& readUInt32Vector(std::vector<uint32_t>& out) {
        return readVector(self(), out, [](Serializer& s, uint32_t& value) { s.readUInt32(value); });
    }
    Serializer& readInt32Vector(std::vector<int32_t>& out) {
        return readVector(self(), out, [](Serializer& s, int32_t& value) { s.readInt32(value); });
    }
    Serializer& readStringVector(std::vector<std::string>& out) {
        return readVector(self(), out, [](Serializer& s, std::string& value) { s.readString(value); });
    }

private:
    Serializer& self() { return static_cast<Serializer&>(*this); }
};

}  // namespace framework::serializer
