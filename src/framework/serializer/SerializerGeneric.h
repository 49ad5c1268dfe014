#pragma once

#include "framework/serializer/SerializerBinary.h"
#include "framework/serializer/SerializerText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework::serializer {

// The serializer every command and record writes to and reads from. It forwards each operation
// to the serializer of its mode: kBinaryMode to a SerializerBinary, kTextMode to a
// SerializerText. In any other mode (or without the serializer of the mode) a write writes
// nothing, a read leaves its target unchanged and a getter returns 0 or no buffer.
// Held by shared pointer: a written command hands it to the sender, a received payload is
// wrapped in one.
class SerializerGeneric {
public:
    static constexpr int32_t kBinaryMode = 0;
    static constexpr int32_t kTextMode = 1;

    // Writing: binary mode, compact, an owned buffer of `capacity` bytes, protocol version unset.
    explicit SerializerGeneric(uint32_t capacity);
    // Reading: binary mode, compact, over `length` bytes with the ownership of SerializerBuffer
    // (kAdopt, kCopy, anything else borrows), protocol version unset.
    SerializerGeneric(uint8_t* bytes, uint32_t length, uint32_t ownership);
    // Text mode over the given text serializer.
    explicit SerializerGeneric(std::shared_ptr<SerializerText> textSerializer);

    int32_t getMode() const { return mode; }
    void setMode(int32_t newMode) { mode = newMode; }

    SerializerGeneric& writeUInt8(uint8_t value);
    SerializerGeneric& writeBool(bool value);
    SerializerGeneric& writeUInt32(uint32_t value);
    SerializerGeneric& writeInt32(int32_t value);
    SerializerGeneric& writeFloat(float value);
    SerializerGeneric& writeString(const std::string& value);
    // Raw bytes; binary mode only (text mode writes nothing).
    SerializerGeneric& writeBytes(const uint8_t* bytes, uint32_t n);

    SerializerGeneric& readUInt8(uint8_t& out);
    SerializerGeneric& readBool(bool& out);
    SerializerGeneric& readUInt32(uint32_t& out);
    SerializerGeneric& readInt32(int32_t& out);
    SerializerGeneric& readFloat(float& out);
    SerializerGeneric& readString(std::string& out);

    SerializerGeneric& writeCount(uint32_t count);
    SerializerGeneric& readCount(uint32_t& out);

    SerializerGeneric& writeUInt32Vector(const std::vector<uint32_t>& values);
    SerializerGeneric& writeInt32Vector(const std::vector<int32_t>& values);
    SerializerGeneric& writeStringVector(const std::vector<std::string>& values);
    SerializerGeneric& readUInt32Vector(std::vector<uint32_t>& out);
    SerializerGeneric& readInt32Vector(std::vector<int32_t>& out);
    SerializerGeneric& readStringVector(std::vector<std::string>& out);

    const uint8_t* getBuffer() const;
    uint32_t getWriteLength() const;
    uint32_t getCapacity() const;
    uint32_t getHighWater() const;
    uint32_t getReadPos() const;
    uint32_t getReadableLength() const;
    void rewind();
    void rewindWrite();

    uint32_t getProtocolVersion() const;
    void setProtocolVersion(uint32_t version);

    // A binary reader over a copy of the readable bytes, read in the same
    // protocol version: what a command says depends on the layout it is read in.
    std::shared_ptr<SerializerGeneric> copyForReading() const;

    // True when the serializer of the mode reported a failure, and also when there is no
    // serializer for the mode (nothing can be read or written then).
    bool hasFailed() const;
    void markFailed();

private:
    // Applies operation (serializer) to the serializer of the mode, if there is one.
    template <typename Operation>
    SerializerGeneric& forward(Operation operation);
    // The serializer of the current mode, or nullptr.
    SerializerBuffer* active() const;

    int32_t mode;
    std::shared_ptr<SerializerBinary> binary;
    std::shared_ptr<SerializerText> text;
};

}  // namespace framework::serializer
