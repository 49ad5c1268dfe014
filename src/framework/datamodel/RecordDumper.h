#pragma once

#include "framework/datamodel/PersistenceLayer.h"
#include "framework/datamodel/RecordTraits.h"
#include "framework/datamodel/ScalarFieldWriter.h"
#include "framework/serializer/SerializerDump.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace framework::datamodel {

// Prints records into a dump: every field under its key with its type word,
// in the order the record lists them. Dumps show the newest layout.
class RecordDumper : public ScalarFieldWriter<RecordDumper, serializer::SerializerDump> {
public:
    explicit RecordDumper(serializer::SerializerDump& dump) : ScalarFieldWriter(dump) {}

    template <typename T>
    void field(const char* key, const T& member) {
        target.setKey(key);
        write(member);
    }

    using ScalarFieldWriter::write;

    template <typename Record, typename Allocator, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::vector<Record, Allocator>& records) {
        target.writeRecordVector(records, [this](serializer::SerializerDump&, const Record& r) { write(r); });
    }

    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::map<PersistenceLayer, Record>& entries) {
        target.writeRecordMap(entries, [this](serializer::SerializerDump&, const Record& r) { write(r); });
    }

    // A record that is a field prints its fields at the same depth, without braces.
    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const Record& record) {
        Record::fields(*this, record);
    }
};

}  // namespace framework::datamodel
