#pragma once

#include "framework/datamodel/PersistenceLayer.h"
#include "framework/datamodel/RecordTraits.h"
#include "framework/datamodel/WideByte.h"
#include "framework/serializer/VectorForm.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework::datamodel {

// Reads records field by field from a serializer (binary, text or generic),
// in the order the record lists them. Every read is bounded by the
// serializer: a short or hostile input sets its failure flag, which the
// caller tests after reading; containers are then left empty.
template <typename Serializer>
class RecordReader {
public:
    explicit RecordReader(Serializer& s) : source(s) {}

    uint32_t protocolVersion() const { return source.getProtocolVersion(); }

    template <typename T>
    void field(const char*, T&& member) {
        read(std::forward<T>(member));
    }

    // A field the version leaves out keeps no stale value: it gets its default.
    template <typename T>
    void fieldIf(bool present, const char* key, T& member, const T& absent) {
        if (present)
            field(key, member);
        else
            member = absent;
    }

    void read(uint8_t& value) { source.readUInt8(value); }
    void read(bool& value) { source.readBool(value); }
    void read(uint32_t& value) { source.readUInt32(value); }
    void read(int32_t& value) { source.readInt32(value); }
    void read(float& value) { source.readFloat(value); }
    void read(std::string& value) { source.readString(value); }
    void read(std::vector<uint32_t>& values) { source.readUInt32Vector(values); }
    void read(std::vector<int32_t>& values) { source.readInt32Vector(values); }

    void read(PersistenceLayer& value) {
        uint32_t wire = 0;
        source.readUInt32(wire);
        value = static_cast<PersistenceLayer>(static_cast<int32_t>(wire));
    }

    void read(WideByte<uint8_t> value) {
        uint32_t wire = 0;
        source.readUInt32(wire);
        value.value = static_cast<uint8_t>(wire & 0xFFu);
    }

    template <typename Record, typename Allocator, std::enable_if_t<isRecord<Record>, int> = 0>
    void read(std::vector<Record, Allocator>& records) {
        serializer::readVector(source, records, [this](Serializer&, Record& r) { read(r); });
    }

    // Each entry is read into a fresh record and replaces one stored under the same key.
    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void read(std::map<PersistenceLayer, Record>& entries) {
        entries.clear();
        uint32_t count = 0;
        source.readCount(count);
        for (uint32_t i = 0; i < count && !source.hasFailed(); ++i) {
            PersistenceLayer key = kUnplacedLayer;
            read(key);
            Record record{};
            read(record);
            if (!source.hasFailed())
                entries[key] = std::move(record);
        }
        if (source.hasFailed())
            entries.clear();
    }

    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void read(Record& record) {
        Record::fields(*this, record);
    }

private:
    Serializer& source;
};

}  // namespace framework::datamodel
