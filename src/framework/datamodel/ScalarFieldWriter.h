#pragma once

#include "framework/datamodel/PersistenceLayer.h"
#include "framework/datamodel/WideByte.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::datamodel {

// The plain values of a record as the record writers put them on their target (a serializer or
// a dump), each in its value type's form. Writer is the class built on it: it says how a field
// is named (field) and writes nested records and their containers.
template <typename Writer, typename Target>
class ScalarFieldWriter {
public:
    explicit ScalarFieldWriter(Target& t) : target(t) {}

    uint32_t protocolVersion() const { return target.getProtocolVersion(); }

    template <typename T>
    void fieldIf(bool present, const char* key, const T& member, const T&) {
        if (present)
            static_cast<Writer&>(*this).field(key, member);
    }

    void write(uint8_t value) { target.writeUInt8(value); }
    void write(bool value) { target.writeBool(value); }
    void write(uint32_t value) { target.writeUInt32(value); }
    void write(int32_t value) { target.writeInt32(value); }
    void write(float value) { target.writeFloat(value); }
    void write(const std::string& value) { target.writeString(value); }
    void write(PersistenceLayer value) { target.writeUInt32(static_cast<uint32_t>(value)); }
    void write(WideByte<const uint8_t> value) { target.writeUInt32(value.value); }
    void write(const std::vector<uint32_t>& values) { target.writeUInt32Vector(values); }
    void write(const std::vector<int32_t>& values) { target.writeInt32Vector(values); }

protected:
    Target& target;
};

}  // namespace framework::datamodel
