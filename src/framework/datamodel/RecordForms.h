#pragma once

#include "framework/datamodel/RecordDumper.h"
#include "framework/datamodel/RecordReader.h"
#include "framework/datamodel/RecordWriter.h"
#include "framework/serializer/SerializerDump.h"

namespace framework::datamodel {

// The forms of every record, of vectors and Optionals of records and of the
// layer map:
//   write (serializer, value)  binary, text or generic serializer;
//   read (serializer, value)   the same serializers; test hasFailed() afterwards;
//   write (dump, value)        the type-annotated text of a description.
// Each returns the serializer, so calls chain.

template <typename Serializer, typename T>
auto write(Serializer& s, const T& value) -> decltype(RecordWriter<Serializer>(s).write(value), s) {
    RecordWriter<Serializer>(s).write(value);
    return s;
}

template <typename T>
auto write(serializer::SerializerDump& dump, const T& value) -> decltype(RecordDumper(dump).write(value), dump) {
    RecordDumper(dump).write(value);
    return dump;
}

template <typename Serializer, typename T>
auto read(Serializer& s, T& value) -> decltype(RecordReader<Serializer>(s).read(value), s) {
    RecordReader<Serializer>(s).read(value);
    return s;
}

}  // namespace framework::datamodel
