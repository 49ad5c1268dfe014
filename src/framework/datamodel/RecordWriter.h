/*
 * Turns a record into a flat run of serializer calls. write(record) hands this writer to the
 * record's static fields function, each listed field returns through field, and overload
 * resolution then picks a scalar form from the base or a record or container form here, so nested
 * records recurse. Field keys are dropped, so a reader has to visit the same fields in the same
 * order.
 */
#pragma once

#include "framework/datamodel/PersistenceLayer.h"
#include "framework/datamodel/RecordTraits.h"
#include "framework/datamodel/ScalarFieldWriter.h"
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
class RecordWriter : public ScalarFieldWriter<RecordWriter<Serializer>, Serializer> {
    using Base = ScalarFieldWriter<RecordWriter<Serializer>, Serializer>;
    using Base::target;

public:
    explicit RecordWriter(Serializer& s) : Base(s) {}

    template <typename T>
    void field(const char*, const T& member) {
        write(member);
    }

    using Base::write;

    template <typename Record, typename Allocator, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::vector<Record, Allocator>& records) {
        serializer::writeVector(target, records, [this](Serializer&, const Record& r) { write(r); });
    }

    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const std::map<PersistenceLayer, Record>& entries) {
        // The count goes first because RecordReader reads it to know how many key and record pairs
        // follow.
        target.writeCount(static_cast<uint32_t>(entries.size()));
        // Pairs leave in the map's key order, whatever order they were inserted in.
        for (const auto& [key, record] : entries) {
            write(key);
            write(record);
        }
    }

    template <typename Record, std::enable_if_t<isRecord<Record>, int> = 0>
    void write(const Record& record) {
        Record::fields(*this, record);
    }
};

}  // namespace framework::datamodel
