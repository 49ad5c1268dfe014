#pragma once

#include "framework/serializer/CountedForms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::serializer {

// The token form: every value is one decimal or text token followed by the separator "#", in a
// buffer of fixed size that never grows.
//
// Failures set hasFailed() and nothing escapes as an exception: a token that does not fit
// (after which nothing more is written, so the text is never cut in the middle of a record), a
// string holding "#" or a zero byte (it could not be read back), a read past the end, and a
// token that is not a number of the expected type and range (the read stores 0).
// Reading skips runs of separators, so an empty token is never returned.
class SerializerText : public CountedForms<SerializerText> {
public:
    static constexpr char kSeparator = '#';

    explicit SerializerText(uint32_t capacity);
    SerializerText(uint8_t* bytes, uint32_t length, uint32_t ownership);

    SerializerText& writeToken(const std::string& token);
    SerializerText& readToken(std::string& out);

    SerializerText& writeUInt8(uint8_t value);
    SerializerText& writeBool(bool value);
    SerializerText& writeUInt32(uint32_t value);
    SerializerText& writeInt32(int32_t value);
    SerializerText& writeFloat(float value);
    SerializerText& writeString(const std::string& value);

    SerializerText& readUInt8(uint8_t& out);
    SerializerText& readBool(bool& out);
    SerializerText& readUInt32(uint32_t& out);
    SerializerText& readInt32(int32_t& out);
    SerializerText& readFloat(float& out);
    SerializerText& readString(std::string& out);
};

}  // namespace framework::serializer
