/*
 * Helpers that turn a record into its binary, text or dump form and read the first two back. They
 * all go through the free functions write() and read(), so a type works here once it has those
 * overloads. The writers return copies that outlive the serializer, and the readers fill the
 * caller's value and return a small result.
 */
#pragma once

#include "framework/datamodel/RecordForms.h"
#include "framework/serializer/SerializerGeneric.h"
#include "framework/serializer/SerializerText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework::datamodel::testing {

using Bytes = std::vector<uint8_t>;

inline constexpr uint32_t kUnsetVersion = serializer::SerializerBuffer::kUnsetProtocolVersion;

// The binary form of a value at a protocol version.
template <typename T>
Bytes toBytes(const T& value, uint32_t version = kUnsetVersion) {
    serializer::SerializerGeneric s(8);
    // Set before writing, so that the whole value is written at one version.
    s.setProtocolVersion(version);
    write(s, value);
    const uint8_t* begin = s.getBuffer();
    // The buffer belongs to the local serializer, so the bytes are copied out before it is
    // destroyed.
    return Bytes(begin, begin + s.getWriteLength());
}

// Two separate answers, because a read can succeed and still leave bytes over; a test of the exact
// length has to check both.
struct ReadResult {
    bool failed = false;
    bool consumedAll = false;
};

// Reads a value from bytes at a protocol version.
template <typename T>
ReadResult fromBytes(const Bytes& bytes, T& value, uint32_t version = kUnsetVersion) {
    // The serializer is handed a pointer into this local copy, so the caller's const bytes stay
    // untouched.
    Bytes copy = bytes;
    serializer::SerializerGeneric s(copy.data(), static_cast<uint32_t>(copy.size()),
                                    serializer::SerializerBuffer::kCopy);
    s.setProtocolVersion(version);
    read(s, value);
    return {s.hasFailed(), s.getReadPos() == copy.size()};
}

// The text form of a value.
template <typename T>
std::string toText(const T& value, uint32_t version = kUnsetVersion) {
    auto text = std::make_shared<serializer::SerializerText>(4096);
    serializer::SerializerGeneric s(text);
    s.setProtocolVersion(version);
    write(s, value);
    return std::string(reinterpret_cast<const char*>(s.getBuffer()), s.getWriteLength());
}

template <typename T>
ReadResult fromText(const std::string& textForm, T& value, uint32_t version = kUnsetVersion) {
    Bytes copy(textForm.begin(), textForm.end());
    auto text = std::make_shared<serializer::SerializerText>(copy.data(), static_cast<uint32_t>(copy.size()),
                                                             serializer::SerializerBuffer::kCopy);
    serializer::SerializerGeneric s(text);
    s.setProtocolVersion(version);
    read(s, value);
    // Unlike the binary reader, a position beyond the end also counts as having consumed the whole
    // text.
    return {s.hasFailed(), s.getReadPos() >= copy.size()};
}

template <typename T>
std::string toDump(const T& value, uint32_t maxDepth = serializer::SerializerDump::kDefaultMaxDepth,
                   uint32_t maxItems = serializer::SerializerDump::kDefaultMaxItems) {
    serializer::SerializerDump dump(maxDepth, maxItems);
    write(dump, value);
    return dump.str();
}

// Takes two digits and skips one character at each step, so "01 FF" gives the bytes 1 and 255. The
// separator is not checked, and a pair that does not start with a number makes std::stoul throw.
inline Bytes hex(const std::string& text) {
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace framework::datamodel::testing
