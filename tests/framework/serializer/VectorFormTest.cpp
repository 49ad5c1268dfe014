/*
 * Checks that a vector of records survives a trip through the binary, text and generic serializers
 * with the same per-element callbacks. writeVector and readVector handle the count and call back
 * for each element, and the callbacks handle the fields. Damaged binary input shows what the
 * target holds after a failure.
 */
#include "framework/serializer/VectorForm.h"

#include "framework/serializer/SerializerGeneric.h"

#include "ByteText.h"

#include <gtest/gtest.h>

namespace framework::serializer {
namespace {
using test::fromHex;
using test::writtenHex;

struct Entry {
    uint32_t id = 0;
    std::string name;
    std::vector<int32_t> words;
};

// The field order here must match readEntry, since the fields are written without names.
template <typename Serializer>
void writeEntry(Serializer& s, const Entry& e) {
    s.writeUInt32(e.id).writeString(e.name).writeInt32Vector(e.words);
}

template <typename Serializer>
void readEntry(Serializer& s, Entry& e) {
    s.readUInt32(e.id).readString(e.name).readInt32Vector(e.words);
}

const std::vector<Entry> kEntries{{1, "a", {-1, 7}}, {300, "bc", {}}};

template <typename Serializer>
std::vector<Entry> roundTrip(Serializer& s) {
    // The lambdas are needed because writeEntry and readEntry are templates, whose type cannot be
    // deduced when passed by name.
    writeVector(s, kEntries, [](Serializer& ss, const Entry& e) { writeEntry(ss, e); });
    // Starts with a stale element, so a readVector that appended would return three entries and
    // fail the size check.
    std::vector<Entry> back{Entry{9, "old", {}}};
    readVector(s, back, [](Serializer& ss, Entry& e) { readEntry(ss, e); });
    EXPECT_FALSE(s.hasFailed());
    return back;
}

void expectEntries(const std::vector<Entry>& entries) {
    // A fatal check, because the loop indexes kEntries by the size of the other vector.
    ASSERT_EQ(entries.size(), kEntries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, kEntries[i].id);
        EXPECT_EQ(entries[i].name, kEntries[i].name);
        EXPECT_EQ(entries[i].words, kEntries[i].words);
    }
}

TEST(VectorForm, RecordsTravelThroughEverySerializer) {
    // Capacity 1 is less than the 13 bytes written, so the binary buffer has to grow.
    SerializerBinary binary(1);
    expectEntries(roundTrip(binary));
    EXPECT_EQ(writtenHex(binary), "08 04 04 61 08 0C 38 B1 04 08 62 63 00");

    SerializerText text(64);
    expectEntries(roundTrip(text));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.getBuffer()), text.getWriteLength()),
              "2#1#a#2#-1#7#300#bc#0#");

    SerializerGeneric generic(1u);
    expectEntries(roundTrip(generic));
}

// The second entry declares a name of two bytes but only 62 follows. The first entry was read
// whole, and still the target ends up empty.
TEST(VectorForm, AFailedElementEmptiesTheTarget) {
    // Count 2, one whole entry, then an entry cut inside its name.
    auto bytes = fromHex("08 04 04 61 00 08 08 62");
    SerializerBinary s(bytes.data(), static_cast<uint32_t>(bytes.size()), SerializerBuffer::kBorrow);
    std::vector<Entry> entries;
    readVector(s, entries, [](SerializerBinary& ss, Entry& e) { readEntry(ss, e); });
    EXPECT_TRUE(s.hasFailed());
    EXPECT_TRUE(entries.empty());
}

// The callback consumes no input and never fails, so a count of zero calls shows that the element
// count is rejected before the loop starts.
TEST(VectorForm, ACountBeyondTheInputReadsNoElement) {
    auto bytes = fromHex("FF FF FF FF 03 00 00");
    SerializerBinary s(bytes.data(), static_cast<uint32_t>(bytes.size()), SerializerBuffer::kBorrow);
    int elementsRead = 0;
    std::vector<Entry> entries;
    readVector(s, entries, [&](SerializerBinary&, Entry&) { ++elementsRead; });
    EXPECT_TRUE(s.hasFailed());
    EXPECT_EQ(elementsRead, 0);
    EXPECT_TRUE(entries.empty());
}

}  // namespace
}  // namespace framework::serializer
