#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace framework::serializer {

// The container form shared by every serializer and element type: the element count, then the
// elements in order. Works for SerializerBinary, SerializerText and SerializerGeneric alike, and
// for Optional<T> (a vector of zero or one element).
//
//   writeVector (s, boards, [] (auto& s, const Board& b) { write (s, b); });
//   readVector (s, boards, [] (auto& s, Board& b) { read (s, b); });
template <typename Serializer, typename T, typename Allocator, typename WriteElement>
Serializer& writeVector(Serializer& s, const std::vector<T, Allocator>& values, WriteElement writeElement) {
    s.writeCount(static_cast<uint32_t>(values.size()));
    for (const auto& value : values)
        writeElement(s, value);
    return s;
}

// Empties `out`, reads the count (which must not exceed the bytes that remain) and appends that
// many elements, each read into a freshly defaulted T. Stops at the first failure and leaves
// `out` empty then. Never reserves from the count: it comes from the peer.
template <typename Serializer, typename T, typename Allocator, typename ReadElement>
Serializer& readVector(Serializer& s, std::vector<T, Allocator>& out, ReadElement readElement) {
    out.clear();
    uint32_t count = 0;
    s.readCount(count);
    for (uint32_t i = 0; i < count && !s.hasFailed(); ++i) {
        T value{};
        readElement(s, value);
        out.push_back(std::move(value));
    }
    if (s.hasFailed())
        out.clear();
    return s;
}

}  // namespace framework::serializer
