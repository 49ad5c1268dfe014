#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace framework::serializer {

// The printer behind every command's text description: a type-annotated, indented dump with
// limits on nesting depth and on the number of container elements shown.
//
// A record prints each field as setKey (field key) followed by the writer of the field's type.
// A vector (or Optional) of records prints with writeRecordVector, the layer map with
// writeRecordMap; their headers name the element type through DumpTypeName<T>.
// Made on the stack for one description, filled, read with str() and thrown away.
class SerializerDump {
public:
    static constexpr uint32_t kDefaultMaxDepth = 6;
    static constexpr uint32_t kDefaultMaxItems = 4;

    SerializerDump();
    SerializerDump(uint32_t maxDepth, uint32_t maxItems);

    // Dumps always show the newest record layouts.
    uint32_t getProtocolVersion() const { return protocolVersion; }

    // Starts a line and names the next value; the key is used once.
    SerializerDump& setKey(const std::string& name);

    SerializerDump& writeUInt8(uint8_t value);
    SerializerDump& writeBool(bool value);
    SerializerDump& writeUInt32(uint32_t value);
    SerializerDump& writeInt32(int32_t value);
    SerializerDump& writeFloat(float value);
    SerializerDump& writeString(const std::string& value);

    // Also the forms of Optional<uint32>, Optional<int32> and Optional<string>.
    SerializerDump& writeUInt32Vector(const std::vector<uint32_t>& values);
    SerializerDump& writeInt32Vector(const std::vector<int32_t>& values);
    SerializerDump& writeStringVector(const std::vector<std::string>& values);

    // A vector or Optional of records; writeFields (dump, element) prints one element's fields.
    template <typename T, typename Allocator, typename WriteFields>
    SerializerDump& writeRecordVector(const std::vector<T, Allocator>& records, WriteFields writeFields) {
        writeContainer("vector<" + std::string(DumpTypeName<T>::kWord) + ">", records.size(), false, [&] {
            bool first = true;
            for (const auto& record : records) {
                if (!first)
                    emit(",");
                first = false;
                writeElement([&] { writeFields(*this, record); });
            }
        });
        return *this;
    }

    // A map of records in ascending key order; each entry prints its key as an unkeyed uint32,
    // then ",", then the value's fields through writeFields (dump, value).
    template <typename K, typename V, typename Compare, typename Allocator, typename WriteFields>
    SerializerDump& writeRecordMap(const std::map<K, V, Compare, Allocator>& entries, WriteFields writeFields) {
        const std::string header =
            "map<" + std::string(DumpTypeName<K>::kWord) + "," + std::string(DumpTypeName<V>::kWord) + ">";
        writeContainer(header, entries.size(), false, [&] {
            bool first = true;
            for (const auto& entry : entries) {
                if (!first)
                    emit(",");
                first = false;
                writeElement([&] {
                    writeUInt32(static_cast<uint32_t>(entry.first));
                    emit(",");
                    writeFields(*this, entry.second);
                });
            }
        });
        return *this;
    }

    // The text produced so far.
    std::string str() const { return out; }

private:
    void startLine();
    void endItem();
    void itemHead(const char* typeWord);
    void writePendingKey();
    void resetKey();
    void emit(const std::string& text);
    void writeScalar(const char* typeWord, const std::string& value);

    // Header, key, then the elements unless the container is empty or beyond the limits.
    // `integerList` prints the elements on one line inside the braces.
    void writeContainer(const std::string& typeHeader, std::size_t count, bool integerList,
                        const std::function<void()>& writeElements);
    // One string or record element inside its own braces, one level deeper.
    void writeElement(const std::function<void()>& writeBody);
    // A vector of uint32 or int32 as a one-line list.
    template <typename T>
    void writeIntegerVector(const char* typeHeader, const std::vector<T>& values);
    // One integer of a one-line list: no key, no type word, no separators.
    void writeInlineElement(const std::function<void()>& writeValue);

    bool printKeys = true;
    bool printTypes = true;
    bool printValues = true;
    bool multiLine = true;
    bool pending = false;
    bool keyPending = false;
    bool inlineList = false;
    std::string key;
    uint32_t depth = 0;
    uint32_t maxDepth = kDefaultMaxDepth;
    uint32_t maxItems = kDefaultMaxItems;
    std::string out;
    uint32_t protocolVersion = 0xFFFFFFFFu;
};

}  // namespace framework::serializer
