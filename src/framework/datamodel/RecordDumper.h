#pragma once

#include "framework/datamodel/PersistenceLayer.h"
#include "framework/datamodel/RecordTraits.h"
#include "framework/datamodel/WideByte.h"
#include "framework/serializer/SerializerDump.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace framework::datamodel {

// Prints records into a dump: every field under its key with its type word,
// in the order the record lists them. Dumps show the newest layout.
class RecordDumper {
public:
    explicit RecordDumper(serializer::SerializerDump& d) : dump(d) {}

    uint32_t protocolVersion() const { return dump.getProtocolVersion(); }

    template <typename T>
    void field(const char* key, const T& member) {
        dump.setKey(key);
        write(member);
    }

    template <typename T>
    void fieldIf(bool present, const char* key, const T& member, const T&) {
        if (present)
            field(key, member);
    }

    void write(uint8_t value) { dump.writeUInt8(value); }
    void write(bool value) { dump.writeBool(value); }
    void write(uint32_t value) { dump.writeUInt32(value); }
    void write(int32_t value) { dump.writeInt32(value); }
    void write(float value) { dump.writeFloat(value); }
    void write(const std::string& value) { dump.writeString(value); }
    void write(PersistenceLayer value) { dump.writeUInt32(static_cast<uint32_t>(value)); }
    void write(WideByte<const uint8_t> value) { dump.writeUInt32(value.value); }
    void write(const std::vector<uint32_t>& values) { dump.writeUInt32Vector(values); }
    void write(const std::vector<int32_t>& values) { dump.writeInt32Vector(values); }

    template <typename Record, typename Allocator, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::vector<Record, Allocator>& records) {
        dump.writeRecordVector(records, [this](serializer::SerializerDump&, const Record& r) { write(r); });
    }

    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::map<PersistenceLayer, Record>& entries) {
        dump.writeRecordMap(entries, [this](serializer::SerializerDump&, const Record& r) { write(r); });
    }

    // A record that is a field prints its fields at the same depth, without braces.
    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const Record& record) {
        Record::fields(*this, record);
    }

private:
    serializer::SerializerDump& dump;
};

}  // namespace framework::datamodel
