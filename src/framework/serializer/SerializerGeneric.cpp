/*
 * Gives callers one interface over a binary and a text serializer. Typed reads and writes pass
 * through forward, which picks the concrete serializer by mode, while cursors, lengths, version
 * and failure flag are reached through active as a plain SerializerBuffer. Each constructor
 * creates or stores just the serializer of its own mode. Calls return the wrapper for chaining and
 * do not report errors themselves, so the outcome is checked with hasFailed at the end.
 */
#include "framework/serializer/SerializerGeneric.h"

#include <utility>

namespace framework::serializer {

SerializerGeneric::SerializerGeneric(uint32_t capacity)
    : mode(kBinaryMode), binary(std::make_shared<SerializerBinary>(capacity, true)) {}

// Borrowed bytes must outlive this object, and adopted ones must not be freed by the caller.
SerializerGeneric::SerializerGeneric(uint8_t* bytes, uint32_t length, uint32_t ownership)
    : mode(kBinaryMode), binary(std::make_shared<SerializerBinary>(bytes, length, ownership, true)) {}

// The serializer is shared with the caller, so reads and writes made through either side move the
// same cursors.
SerializerGeneric::SerializerGeneric(std::shared_ptr<SerializerText> textSerializer)
    : mode(kTextMode), text(std::move(textSerializer)) {}

// The operation is a generic lambda compiled for both serializer classes, so a method called
// through it must exist in both, whichever mode is used at run time. The serializer's own return
// value is dropped, which keeps a chain on the wrapper.
template <typename Operation>
SerializerGeneric& SerializerGeneric::forward(Operation operation) {
    if (mode == kBinaryMode && binary)
        operation(*binary);
    else if (mode == kTextMode && text)
        operation(*text);
    return *this;
}

// setMode changes only the number and creates nothing: a wrapper built for binary and then set to
// kTextMode gets nullptr here.
SerializerBuffer* SerializerGeneric::active() const {
    if (mode == kBinaryMode)
        return binary.get();
    if (mode == kTextMode)
        return text.get();
    return nullptr;
}

SerializerGeneric& SerializerGeneric::writeUInt8(uint8_t value) {
    return forward([&](auto& s) { s.writeUInt8(value); });
}

SerializerGeneric& SerializerGeneric::writeBool(bool value) {
    return forward([&](auto& s) { s.writeBool(value); });
}

SerializerGeneric& SerializerGeneric::writeUInt32(uint32_t value) {
    return forward([&](auto& s) { s.writeUInt32(value); });
}

SerializerGeneric& SerializerGeneric::writeInt32(int32_t value) {
    return forward([&](auto& s) { s.writeInt32(value); });
}

SerializerGeneric& SerializerGeneric::writeFloat(float value) {
    return forward([&](auto& s) { s.writeFloat(value); });
}

SerializerGeneric& SerializerGeneric::writeString(const std::string& value) {
    return forward([&](auto& s) { s.writeString(value); });
}

// Does not go through forward, because only the binary form takes raw bytes. In text mode the call
// also leaves the failure flag as it was.
SerializerGeneric& SerializerGeneric::writeBytes(const uint8_t* bytes, uint32_t n) {
    if (mode == kBinaryMode && binary)
        binary->writeBytes(bytes, n);
    return *this;
}

// As with the other reads, out keeps its old value when the mode has no serializer, so callers
// should initialise it and check hasFailed before relying on it.
SerializerGeneric& SerializerGeneric::readUInt8(uint8_t& out) {
    return forward([&](auto& s) { s.readUInt8(out); });
}

SerializerGeneric& SerializerGeneric::readBool(bool& out) {
    return forward([&](auto& s) { s.readBool(out); });
}

SerializerGeneric& SerializerGeneric::readUInt32(uint32_t& out) {
    return forward([&](auto& s) { s.readUInt32(out); });
}

SerializerGeneric& SerializerGeneric::readInt32(int32_t& out) {
    return forward([&](auto& s) { s.readInt32(out); });
}

SerializerGeneric& SerializerGeneric::readFloat(float& out) {
    return forward([&](auto& s) { s.readFloat(out); });
}

SerializerGeneric& SerializerGeneric::readString(std::string& out) {
    return forward([&](auto& s) { s.readString(out); });
}

SerializerGeneric& SerializerGeneric::writeCount(uint32_t count) {
    return forward([&](auto& s) { s.writeCount(count); });
}

SerializerGeneric& SerializerGeneric::readCount(uint32_t& out) {
    return forward([&](auto& s) { s.readCount(out); });
}

SerializerGeneric& SerializerGeneric::writeUInt32Vector(const std::vector<uint32_t>& values) {
    return forward([&](auto& s) { s.writeUInt32Vector(values); });
}

SerializerGeneric& SerializerGeneric::writeInt32Vector(const std::vector<int32_t>& values) {
    return forward([&](auto& s) { s.writeInt32Vector(values); });
}

SerializerGeneric& SerializerGeneric::writeStringVector(const std::vector<std::string>& values) {
    return forward([&](auto& s) { s.writeStringVector(values); });
}

SerializerGeneric& SerializerGeneric::readUInt32Vector(std::vector<uint32_t>& out) {
    return forward([&](auto& s) { s.readUInt32Vector(out); });
}

SerializerGeneric& SerializerGeneric::readInt32Vector(std::vector<int32_t>& out) {
    return forward([&](auto& s) { s.readInt32Vector(out); });
}

SerializerGeneric& SerializerGeneric::readStringVector(std::vector<std::string>& out) {
    return forward([&](auto& s) { s.readStringVector(out); });
}

// The memory stays with the serializer, and a later write that grows the buffer makes the pointer
// stale.
const uint8_t* SerializerGeneric::getBuffer() const {
    const auto* s = active();
    return s != nullptr ? s->getBuffer() : nullptr;
}

uint32_t SerializerGeneric::getWriteLength() const {
    const auto* s = active();
    return s != nullptr ? s->getWriteLength() : 0;
}

uint32_t SerializerGeneric::getCapacity() const {
    const auto* s = active();
    return s != nullptr ? s->getCapacity() : 0;
}

// Survives rewindWrite, unlike the write length: after 20 bytes, a rewindWrite and 4 more bytes,
// this is 20 and getWriteLength is 4.
uint32_t SerializerGeneric::getHighWater() const {
    const auto* s = active();
    return s != nullptr ? s->getHighWater() : 0;
}

uint32_t SerializerGeneric::getReadPos() const {
    const auto* s = active();
    return s != nullptr ? s->getReadPos() : 0;
}

uint32_t SerializerGeneric::getReadableLength() const {
    const auto* s = active();
    return s != nullptr ? s->getReadableLength() : 0;
}

void SerializerGeneric::rewind() {
    if (auto* s = active())
        s->rewind();
}

void SerializerGeneric::rewindWrite() {
    if (auto* s = active())
        s->rewindWrite();
}

// 0 stands for no serializer; a new one reports kUnsetProtocolVersion until a version is set.
uint32_t SerializerGeneric::getProtocolVersion() const {
    const auto* s = active();
    return s != nullptr ? s->getProtocolVersion() : 0;
}

void SerializerGeneric::setProtocolVersion(uint32_t version) {
    if (auto* s = active())
        s->setProtocolVersion(version);
}

std::shared_ptr<SerializerGeneric> SerializerGeneric::copyForReading() const {
    // The constructor takes a mutable pointer, hence the cast; with kCopy the bytes are only read.
    // The copy has its own cursor at the start, so reading it leaves this object's position alone.
    auto copy = std::make_shared<SerializerGeneric>(const_cast<uint8_t*>(getBuffer()), getReadableLength(),
                                                    SerializerBuffer::kCopy);
    copy->setProtocolVersion(getProtocolVersion());
    return copy;
}

bool SerializerGeneric::hasFailed() const {
    const auto* s = active();
    // A missing serializer counts as failure, since the operations skipped by forward leave no
    // other trace.
    return s == nullptr || s->hasFailed();
}

// Without a serializer there is no flag to set, but hasFailed already returns true then.
void SerializerGeneric::markFailed() {
    if (auto* s = active())
        s->markFailed();
}

}  // namespace framework::serializer
