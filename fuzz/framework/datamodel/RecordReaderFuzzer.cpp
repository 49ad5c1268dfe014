// Feeds arbitrary bytes to every record reader. The first byte picks the
// reader, the second the protocol version; the rest is the record body.
// Reading must stay inside the data; a body that reads cleanly must write
// bytes that read back and write again to the very same bytes. The text form
// is read too, for its bounds.
//
// A new record form is one more row of kReaders.

#include "framework/datamodel/Board.h"
#include "framework/datamodel/LiveSonocraft.h"
#include "framework/datamodel/MidiCCMapping.h"
#include "framework/datamodel/MidiPCMapping.h"
#include "framework/datamodel/RecordForms.h"
#include "framework/datamodel/SettingsGroup.h"
#include "framework/datamodel/Sonocraft.h"
#include "framework/datamodel/views/AssignedLiveSonocraft.h"
#include "framework/datamodel/views/AssignedSonocraft.h"
#include "framework/serializer/SerializerGeneric.h"
#include "framework/serializer/SerializerText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
using namespace framework::datamodel;
using framework::serializer::SerializerBuffer;
using framework::serializer::SerializerGeneric;
using framework::serializer::SerializerText;
using Bytes = std::vector<uint8_t>;

const uint32_t kVersions[] = {0, 5, 6, 7, 8, SerializerBuffer::kUnsetProtocolVersion};

void check(bool condition) {
    if (!condition)
        std::abort();
}

template <typename T>
Bytes writeBytes(const T& value, uint32_t version) {
    SerializerGeneric s(16);
    s.setProtocolVersion(version);
    write(s, value);
    check(!s.hasFailed());
    return Bytes(s.getBuffer(), s.getBuffer() + s.getWriteLength());
}

// Reads `length` bytes at `data` into a fresh T; false when the reader reports a failure.
template <typename T>
bool readBytes(const uint8_t* data, size_t length, uint32_t version, T& value) {
    SerializerGeneric s(const_cast<uint8_t*>(data), static_cast<uint32_t>(length), SerializerBuffer::kBorrow);
    s.setProtocolVersion(version);
    read(s, value);
    check(s.getReadPos() <= s.getReadableLength());
    return !s.hasFailed();
}

template <typename T>
void fuzzRecord(const uint8_t* data, size_t length, uint32_t version) {
    T value{};
    if (readBytes(data, length, version, value)) {
        const Bytes written = writeBytes(value, version);
        T again{};
        check(readBytes(written.data(), written.size(), version, again));
        check(writeBytes(again, version) == written);
    }

    Bytes copy(data, data + length);
    auto text =
        std::make_shared<SerializerText>(copy.data(), static_cast<uint32_t>(copy.size()), SerializerBuffer::kBorrow);
    SerializerGeneric s(text);
    s.setProtocolVersion(version);
    T fromText{};
    read(s, fromText);
    check(s.getReadPos() <= s.getReadableLength());
}

using Reader = void (*)(const uint8_t*, size_t, uint32_t);

const Reader kReaders[] = {
    fuzzRecord<SonocraftParameter>,
    fuzzRecord<SonocraftModifiableParameter>,
    fuzzRecord<SonocraftEffectSection>,
    fuzzRecord<SonocraftModifierSection>,
    fuzzRecord<LiveSonocraftLayer>,
    fuzzRecord<LiveSonocraft>,
    fuzzRecord<LiveSonocraft::Layers>,
    fuzzRecord<SonocraftData>,
    fuzzRecord<Artist>,
    fuzzRecord<Effect>,
    fuzzRecord<Sonocraft>,
    fuzzRecord<views::AssignedSonocraft>,
    fuzzRecord<views::AssignedLiveSonocraft>,
    fuzzRecord<Board>,
    fuzzRecord<Slot>,
    fuzzRecord<SettingsGroup>,
    fuzzRecord<Setting>,
    fuzzRecord<SettingsAllowedValue>,
    fuzzRecord<MidiPCMapping>,
    fuzzRecord<MidiCCMapping>,
    fuzzRecord<MidiCCMapping::Range>,
    fuzzRecord<std::vector<Sonocraft>>,
    fuzzRecord<Optional<Sonocraft>>,
    fuzzRecord<Optional<LiveSonocraft>>,
    fuzzRecord<std::vector<Effect>>,
    fuzzRecord<std::vector<views::AssignedSonocraft>>,
    fuzzRecord<std::vector<views::AssignedLiveSonocraft>>,
    fuzzRecord<std::vector<Board>>,
    fuzzRecord<std::vector<SettingsGroup>>,
    fuzzRecord<std::vector<MidiPCMapping>>,
    fuzzRecord<std::vector<MidiCCMapping>>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const Reader reader = kReaders[data[0] % (sizeof kReaders / sizeof kReaders[0])];
    const uint32_t version = kVersions[data[1] % (sizeof kVersions / sizeof kVersions[0])];
    reader(data + 2, size - 2, version);
    return 0;
}
