#include "framework/serializer/SerializerText.h"

#include <charconv>
#include <cstring>

namespace framework::serializer {

namespace {
// The whole token as a number of type T: no sign where T has none, no blanks, no trailing
// characters, and inside T's range. False otherwise.
template <typename T>
bool parseWhole(const std::string& token, T& out) {
    const char* first = token.data();
    const char* last = first + token.size();
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && !token.empty();
}

// Reads one token as a number; a missing or malformed token fails and stores 0.
template <typename T>
SerializerText& readNumber(SerializerText& s, T& out) {
    std::string token;
    s.readToken(token);
    if (!s.hasFailed() && !parseWhole(token, out))
        s.markFailed();
    if (s.hasFailed())
        out = T{};
    return s;
}
}  // namespace

SerializerText::SerializerText(uint32_t initialCapacity) : CountedForms(initialCapacity) {}

SerializerText::SerializerText(uint8_t* bytes, uint32_t length, uint32_t ownership)
    : CountedForms(bytes, length, ownership) {}

SerializerText& SerializerText::writeToken(const std::string& token) {
    if (token.find(kSeparator) != std::string::npos || token.find('\0') != std::string::npos ||
        token.size() > 0xFFFFFFFFu - 2) {
        markFailed();
        return *this;
    }
    const auto size = static_cast<uint32_t>(token.size());
    // The zero byte after the separator keeps the text terminated; the next token overwrites it.
    uint8_t* destination = claim(size + 2, false);
    if (destination == nullptr)
        return *this;
    std::memcpy(destination, token.data(), size);
    destination[size] = static_cast<uint8_t>(kSeparator);
    destination[size + 1] = 0;
    commit(size + 1);
    return *this;
}

SerializerText& SerializerText::readToken(std::string& out) {
    out.clear();
    uint8_t byte = 0;
    while (peek(byte) && byte == kSeparator)
        skip(1);

    const uint8_t* start = getBuffer() + getReadPos();
    uint32_t size = 0;
    while (peek(byte) && byte != kSeparator && byte != 0) {
        skip(1);
        ++size;
    }
    if (size == 0) {
        failRead();
        return *this;
    }
    out.assign(reinterpret_cast<const char*>(start), size);
    // Past the separator (or zero byte) that ended the token, when there is one.
    if (peek(byte))
        skip(1);
    return *this;
}

SerializerText& SerializerText::writeUInt8(uint8_t value) {
    return writeToken(std::to_string(value));
}

SerializerText& SerializerText::writeBool(bool value) {
    return writeUInt8(value ? 1 : 0);
}

SerializerText& SerializerText::writeUInt32(uint32_t value) {
    return writeToken(std::to_string(value));
}

SerializerText& SerializerText::writeInt32(int32_t value) {
    return writeToken(std::to_string(value));
}

SerializerText& SerializerText::writeFloat(float value) {
    // Six digits after the point, as printf's "%f", but independent of the C locale.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 6);
    if (error != std::errc()) {
        markFailed();
        return *this;
    }
    return writeToken(std::string(text, end));
}

SerializerText& SerializerText::writeString(const std::string& value) {
    return writeToken(value);
}

SerializerText& SerializerText::readUInt8(uint8_t& out) {
    uint32_t value = 0;
    readUInt32(value);
    out = static_cast<uint8_t>(value & 0xFF);
    return *this;
}

SerializerText& SerializerText::readBool(bool& out) {
    uint8_t value = 0;
    readUInt8(value);
    out = value != 0;
    return *this;
}

SerializerText& SerializerText::readUInt32(uint32_t& out) {
    return readNumber(*this, out);
}

SerializerText& SerializerText::readInt32(int32_t& out) {
    return readNumber(*this, out);
}

SerializerText& SerializerText::readFloat(float& out) {
    return readNumber(*this, out);
}

SerializerText& SerializerText::readString(std::string& out) {
    return readToken(out);
}

}  // namespace framework::serializer
