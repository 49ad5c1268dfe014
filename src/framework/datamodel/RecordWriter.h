#pragma once

#include "framework/datamodel/PersistenceLayer.h"
#include "framework/datamodel/RecordTraits.h"
#include "framework/datamodel/WideByte.h"
#include "framework/serializer/VectorForm.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace framework::datamodel {

// Writes records field by field to a serializer (binary, text or generic):
// each field in its value type's form, in the order the record lists them.
template <typename Serializer>
class RecordWriter {
public:
    explicit RecordWriter(Serializer& s) : target(s) {}

    uint32_t protocolVersion() const { return target.getProtocolVersion(); }

    template <typename T>
    void field(const char*, const T& member) {
        write(member);
    }

    template <typename T>
    void fieldIf(bool present, const char* key, const T& member, const T&) {
        if (present)
            field(key, member);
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

    template <typename Record, typename Allocator, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::vector<Record, Allocator>& records) {
        serializer::writeVector(target, records, [this](Serializer&, const Record& r) { write(r); });
    }

    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::map<PersistenceLayer, Record>& entries) {
        target.writeCount(static_cast<uint32_t>(entries.size()));
        for (const auto& [key, record] : entries) {
            write(key);
            write(record);
        }
    }

    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const Record& record) {
        Record::fields(*this, record);
    }

private:
    Serializer& target;
};

}  // namespace framework::datamodel
