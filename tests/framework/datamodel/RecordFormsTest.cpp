/*
 * Pins the binary and text layouts of the record types. A table pairs values with hand-written
 * bytes at a chosen version, and each row is written, read into a fresh value and written again.
 * Typed tests take a sample of each listed record type through both forms at several versions and
 * also cut its bytes short. The remaining tests cover version defaults, unusual wire values,
 * counts larger than the input and the fixed-width mode. Round trips compare bytes or text instead
 * of fields, so a field that neither form carries is checked only where a test names it.
 */
#include "RecordBytes.h"
#include "RecordSamples.h"

#include <gtest/gtest.h>

#include <functional>

namespace framework::datamodel::testing {
namespace {

// One case: a value, the version it is written at, and its exact bytes.
struct WireExample {
    std::string name;
    // Passed to the writer and to the reader alike. A body doesn't name its own version, so both
    // sides must be given the same one.
    uint32_t version;
    Bytes bytes;
    // The closure keeps its own copy of the value, which lets rows of different record types share
    // one vector.
    std::function<Bytes(uint32_t)> write;
    // Reads the bytes into a fresh value and writes that again.
    std::function<Bytes(const Bytes&, uint32_t, ReadResult&)> readAndWrite;
};

// Hides T behind the two functions of a row. T is deduced from the value, so a row must pass the
// exact record type it wants to test.
template <typename T>
WireExample example(std::string name, uint32_t version, const std::string& bytes, T value) {
    return {std::move(name), version, hex(bytes), [value](uint32_t v) { return toBytes(value, v); },
            [](const Bytes& in, uint32_t v, ReadResult& result) {
                // Value-initialized, so after the read it holds only what the bytes gave or what
                // the record's defaults supply.
                T readBack{};
                result = fromBytes(in, readBack, v);
                return toBytes(readBack, v);
            }};
}

// Traced at version 5: id 00, "ab" as 08 61 62, an empty name 00, one layer 04 with key 04, then
// the layer body, and last 0C 14 1C. Those last three are the sizes 3, 5 and 7, which this
// function leaves at their defaults. Version 8 puts four more bytes after the name: an empty scet
// 00, effectId 14, productId 08 and updateType 00.
LiveSonocraft exampleLiveSonocraft() {
    LiveSonocraft live("ab", "");
    live.effectId = 5;
    live.productId = 2;
    // Leaves layer 1 as the single entry, which gives the layer count 04 in the expected bytes.
    live.layers.erase(kLayer2);
    LiveSonocraftLayer& layer = live.layers[kLayer1];
    // Set by hand because plain map access doesn't place a layer. Without it the layer would carry
    // the unplaced marker and take five bytes here instead of 04.
    layer.persistence = kLayer1;
    // Written as 18 04 10 0C 00: section 3, one parameter, its pair 2 and -1, then no status
    // parameters. These numbers use the signed form, where 3 is 3 * 8 = 0x18 and -1 is 1 * 8 + 4 =
    // 0x0C.
    layer.effects.push_back(SonocraftEffectSection(3, {{2, -1}}));
    return live;
}

// The curve shows the signed form changing length: 25 is 25 * 8 = 0xC8 in one byte, while 50 is
// above the one-byte limit of 30 and becomes 50 * 8 + 1 = 0x191, sent low byte first as 91 01. The
// closing three zeros are an empty value list and two unset potmeter values.
SonocraftModifierSection exampleModifierSection() {
    SonocraftModifierSection section(1, {SonocraftModifiableParameter(0, 4, 2, {0, 25, 50, 75, 100})});
    return section;
}

// The two versions of this slot in the table differ by the last byte only: fswBehaviour -1 is the
// 0C that version 8 writes and version 6 leaves out.
Slot exampleSlot(uint32_t number, int32_t fswBehaviour) {
    Slot slot;
    slot.number = number;
    slot.fswBehaviour = fswBehaviour;
    return slot;
}

// The tempo 120 no longer fits one unsigned byte, whose limit is 63, so it becomes 120 * 4 + 1 =
// 0x1E1 and closes the body as E1 01. The slot's fswBehaviour 2 is the signed 10 just before it.
Board exampleBoard() {
    Board board;
    board.id = 1;
    board.name = "A";
    board.slots = {exampleSlot(0, 2)};
    board.boardTapTempo = 120;
    return board;
}

MidiCCMapping::Range exampleRange() {
    MidiCCMapping::Range range;
    range.max = 127;
    range.a = 1.0f;
    return range;
}

// Both numbers are signed on the wire: 7 is 38 and -1 is 0C. The text test uses this value too, so
// a change here alters both expectations.
MidiCCMapping exampleCCMapping() {
    MidiCCMapping mapping;
    mapping.ccNumber = 7;
    mapping.group = -1;
    return mapping;
}

// Also used by the text test. With no settings the body is the name, a count of 0 and the flag.
SettingsGroup exampleSettingsGroup() {
    SettingsGroup group("g");
    group.readonly = true;
    return group;
}

// To check or add a row by hand, read each compact integer by its low two bits: 00, 01, 10 and 11
// mean one, two, three and five bytes, low byte first. Unsigned values are shifted left by two,
// and signed ones by three with bit 2 as the sign. Strings, vectors and optionals start with an
// unsigned count, so 04 is a count of 1.
std::vector<WireExample> wireExamples() {
    // Shared by three rows. Version 7 and the unset version write all five strings, and version 6
    // drops the last one, "e".
    const Effect effect(3, "a", "b", "c", "d", "e");
    views::AssignedSonocraft assigned(2, 3, "ab");
    // This number is written first, before the 2 and 3 given to the constructor, hence 04 08 0C
    // after the vector count.
    assigned.groupNumber = 1;
    return {
        example("AssignedSonocraftVector", 8, "04 04 08 0C 08 61 62", std::vector<views::AssignedSonocraft>{assigned}),
        example("Sonocraft", 8, "08 61 31 04 78 04 08 0C 38 00 00 30 00", Sonocraft("a1", "x", {-1, 7}, "", 12)),
        example("LiveSonocraftV8", 8, "00 08 61 62 00 00 14 08 00 04 04 00 04 04 18 04 10 0C 00 00 0C 14 1C",
                exampleLiveSonocraft()),
        example("LiveSonocraftV5", 5, "00 08 61 62 00 04 04 00 04 04 18 04 10 0C 00 00 0C 14 1C",
                exampleLiveSonocraft()),
        example("ModifierSection", 8, "08 04 00 01 20 10 14 00 C8 91 01 59 02 21 03 00 00 00",
                exampleModifierSection()),
        example("EffectV7", 7, "0C 04 61 04 62 04 63 04 64 04 65", effect),
        example("EffectUnset", kUnsetVersion, "0C 04 61 04 62 04 63 04 64 04 65", effect),
        example("EffectV6", 6, "0C 04 61 04 62 04 63 04 64", effect),
        example("MidiPCMapping", 8, "00 08 04 05 04", MidiPCMapping(0, 2, 1, 5, 1)),
        example("MidiPCMappingVector", 8, "04 00 08 04 05 04",
                std::vector<MidiPCMapping>{MidiPCMapping(0, 2, 1, 5, 1)}),
        example("SettingsGroup", 8, "04 67 00 01", exampleSettingsGroup()),
        example("SlotV8", 8, "04 00 00 00 0C", exampleSlot(1, -1)),
        example("SlotV6", 6, "04 00 00 00", exampleSlot(1, -1)),
        example("Board", 8, "04 00 04 41 00 04 00 00 00 00 10 E1 01 ", exampleBoard()),
        example("Range", 8, "00 00 FD 01 00 00 80 3F 00 00 00 00", exampleRange()),
        example("MidiCCMapping", 8, "38 00 0C 00 00 00 00 00 00 00 00", exampleCCMapping()),
        example("DirectionWidened", 8, "00 00 00 00 FD 03", MidiPCMapping(0, 0, 0, 0, 255)),
        example("UnplacedLayer", 8, "00 FF FF FF FF 03 00 00", LiveSonocraftLayer()),
        example("OptionalArtistAbsent", 8, "00", Optional<Artist>()),
    };
}

TEST(RecordFormsTest, EachFormMatchesItsBytesAndReadsBack) {
    for (const WireExample& e : wireExamples()) {
        // Rows share the same assertions, so the name is what tells a failing row apart.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.write(e.version), e.bytes);
        ReadResult result;
        // Compared with the literal bytes and not with the first write, so a reader and a writer
        // that share one mistake still fail.
        EXPECT_EQ(e.readAndWrite(e.bytes, e.version, result), e.bytes);
        EXPECT_FALSE(result.failed);
        // Catches a reader that stops early although no single field failed.
        EXPECT_TRUE(result.consumedAll);
    }
}

// Every record type, written, read and written again at every layout.
template <typename T>
struct Sample;

// The primary template is only declared. A type added to RecordTypes without a specialization here
// therefore stops the build instead of running untested.
template <>
struct Sample<Effect> {
    static Effect make() { return sampleEffect(); }
};
template <>
struct Sample<Sonocraft> {
    static Sonocraft make() { return sampleSonocraft(); }
};
template <>
struct Sample<SonocraftModifierSection> {
    static SonocraftModifierSection make() { return sampleModifierSection(); }
};
template <>
struct Sample<LiveSonocraft> {
    static LiveSonocraft make() { return sampleLiveSonocraft(); }
};
template <>
struct Sample<views::AssignedLiveSonocraft> {
    static views::AssignedLiveSonocraft make() { return sampleAssignedLiveSonocraft(); }
};
template <>
struct Sample<views::AssignedSonocraft> {
    static views::AssignedSonocraft make() { return sampleAssignedSonocraft(); }
};
template <>
struct Sample<Slot> {
    static Slot make() { return sampleSlot(); }
};
template <>
struct Sample<Board> {
    static Board make() { return sampleBoard(); }
};
template <>
struct Sample<SettingsGroup> {
    static SettingsGroup make() { return sampleSettingsGroup(); }
};
template <>
struct Sample<MidiPCMapping> {
    static MidiPCMapping make() { return sampleMidiPCMapping(); }
};
template <>
struct Sample<MidiCCMapping> {
    static MidiCCMapping make() { return sampleMidiCCMapping(); }
};
template <>
struct Sample<MidiCCMapping::Range> {
    // The first range is the one with all its numbers set. The second has only a description.
    static MidiCCMapping::Range make() { return sampleMidiCCMapping().ranges[0]; }
};
template <>
struct Sample<Setting> {
    // The first setting is the one that has allowed values, so the nested list is exercised as
    // well.
    static Setting make() { return sampleSettingsGroup().settings[0]; }
};
template <>
struct Sample<SettingsAllowedValue> {
    static SettingsAllowedValue make() { return sampleSettingsGroup().settings[0].allowedValues[1]; }
};
template <>
struct Sample<Artist> {
    // Relies on sampleSonocraft setting its artist and, for the next type, on its data list not
    // being empty.
    static Artist make() { return sampleSonocraft().artist.get(); }
};
template <>
struct Sample<SonocraftData> {
    static SonocraftData make() { return sampleSonocraft().scData.get(); }
};
template <>
struct Sample<LiveSonocraftLayer> {
    static LiveSonocraftLayer make() { return sampleLiveSonocraft().getLayer(kLayer1); }
};
template <>
struct Sample<SonocraftEffectSection> {
    // Layer 1 of the sample is the one with an effect section. Layer 2 holds the modifiers.
    static SonocraftEffectSection make() { return sampleLiveSonocraft().getLayer(kLayer1).effects[0]; }
};
template <>
struct Sample<SonocraftParameter> {
    // A small negative and a large positive number, so both the one-byte and the five-byte signed
    // forms appear.
    static SonocraftParameter make() { return SonocraftParameter(-5, 1 << 30); }
};
template <>
struct Sample<SonocraftModifiableParameter> {
    // The second parameter has values but no curve, the reverse of the first.
    static SonocraftModifiableParameter make() { return sampleModifierSection().parameters[1]; }
};

template <typename T>
class RecordRoundTripTest : public ::testing::Test {};

using RecordTypes =
    ::testing::Types<SonocraftParameter, SonocraftModifiableParameter, SonocraftEffectSection, SonocraftModifierSection,
                     LiveSonocraftLayer, LiveSonocraft, views::AssignedLiveSonocraft, SonocraftData, Artist, Effect,
                     Sonocraft, views::AssignedSonocraft, Board, Slot, SettingsGroup, Setting, SettingsAllowedValue,
                     MidiPCMapping, MidiCCMapping, MidiCCMapping::Range>;
// Each TYPED_TEST below runs once for every type in the list.
TYPED_TEST_SUITE(RecordRoundTripTest, RecordTypes);

// The layouts change between 5 and 6, 6 and 7, and 7 and 8, so both sides of each step are
// present. 0 and 9 lie outside those steps, and the unset version must act like the newest layout.
const std::vector<uint32_t> kVersions{0, 5, 6, 7, 8, 9, kUnsetVersion};

TYPED_TEST(RecordRoundTripTest, BinaryFormWritesReadsAndWritesTheSameBytes) {
    const TypeParam sample = Sample<TypeParam>::make();
    for (const uint32_t version : kVersions) {
        SCOPED_TRACE(version);
        const Bytes written = toBytes(sample, version);
        TypeParam readBack{};
        const ReadResult result = fromBytes(written, readBack, version);
        EXPECT_FALSE(result.failed);
        EXPECT_TRUE(result.consumedAll);
        // Bytes are compared, not values, because at an older version the fields it lacks come
        // back as defaults and the two values differ.
        EXPECT_EQ(toBytes(readBack, version), written);
        // Read into a value that already holds data: the reader replaces it.
        TypeParam reused = Sample<TypeParam>::make();
        // The target is filled first. A reader that appended to a list or kept an old optional
        // would write more bytes than it was given.
        fromBytes(written, reused, version);
        EXPECT_EQ(toBytes(reused, version), written);
    }
}

TYPED_TEST(RecordRoundTripTest, TextFormWritesReadsAndWritesTheSameText) {
    const TypeParam sample = Sample<TypeParam>::make();
    for (const uint32_t version : kVersions) {
        SCOPED_TRACE(version);
        const std::string written = toText(sample, version);
        TypeParam readBack{};
        const ReadResult result = fromText(written, readBack, version);
        EXPECT_FALSE(result.failed);
        // Depends on samples without empty strings, since the text reader skips empty tokens and
        // later fields would shift.
        EXPECT_EQ(toText(readBack, version), written);
        // The text form is the same field list as the binary one.
        EXPECT_EQ(toBytes(readBack, version), toBytes(sample, version));
    }
}

// Each proper prefix must fail, down to no bytes at all. A trailing field that the reader treated
// as optional would make the longest prefix succeed and break this.
TYPED_TEST(RecordRoundTripTest, EveryTruncatedBodyFailsCleanly) {
    const TypeParam sample = Sample<TypeParam>::make();
    // An old layout and the newest one, so the version-dependent fields are cut in one run and
    // absent in the other.
    for (const uint32_t version : {5u, 8u}) {
        const Bytes written = toBytes(sample, version);
        for (size_t length = 0; length < written.size(); ++length) {
            TypeParam readBack{};
            const ReadResult result =
                fromBytes(Bytes(written.begin(), written.begin() + long(length)), readBack, version);
            EXPECT_TRUE(result.failed) << "version " << version << ", " << length << " of " << written.size()
                                       << " bytes";
        }
    }
}

TEST(RecordFormsTest, LiveSonocraftLayoutsFollowTheVersion) {
    const LiveSonocraft live = sampleLiveSonocraft();
    const size_t v5 = toBytes(live, 5).size();
    const size_t v6 = toBytes(live, 6).size();
    const size_t v7 = toBytes(live, 7).size();
    const size_t v8 = toBytes(live, 8).size();
    // Nothing in a live preset changes at version 7, although the effect and the slot do change
    // there.
    EXPECT_EQ(v6, v7);
    // scet "live-text" (10 bytes), effectId 5 and productId 2 (one byte each), then updateType 4 (one byte).
    EXPECT_EQ(v6 - v5, 12u);
    // The one byte is updateType 4, written as 10.
    EXPECT_EQ(v8 - v7, 1u);
    EXPECT_EQ(toBytes(live, kUnsetVersion), toBytes(live, 8));

    struct Case {
        uint32_t version;
        std::string scet;
        uint32_t effectId;
        uint32_t productId;
        uint32_t updateType;
    };
    // The defaults for missing fields are not all zero: below version 6 both ids read as
    // 0x7FFFFFFF, while updateType reads as 0 below version 8.
    const Case cases[] = {
        {0, "", 0x7FFFFFFF, 0x7FFFFFFF, 0}, {5, "", 0x7FFFFFFF, 0x7FFFFFFF, 0}, {6, "live-text", 5, 2, 0},
        {7, "live-text", 5, 2, 0},          {8, "live-text", 5, 2, 4},          {kUnsetVersion, "live-text", 5, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Written at the newest layout, read at the older one from its own bytes, into a used value.
        LiveSonocraft readBack = sampleLiveSonocraft();
        // The sample already holds "live-text", 5, 2 and 4, so an old layout passes only if the
        // reader resets the fields it doesn't find.
        ASSERT_FALSE(fromBytes(toBytes(live, c.version), readBack, c.version).failed);
        EXPECT_EQ(readBack.scet, c.scet);
        EXPECT_EQ(readBack.effectId, c.effectId);
        EXPECT_EQ(readBack.productId, c.productId);
        EXPECT_EQ(readBack.updateType, c.updateType);
        // These three sizes travel at each version and differ from their defaults 3, 5 and 7, so a
        // reader that skipped them would show.
        EXPECT_EQ(readBack.curvepoints, 6u);
        EXPECT_EQ(readBack.parmsPerModif, 8u);
        EXPECT_EQ(readBack.modifPerSection, 2u);
    }
}

TEST(RecordFormsTest, VersionedFieldsOfEffectAndSlotGetTheirDefaults) {
    for (const uint32_t version : {0u, 5u, 6u}) {
        SCOPED_TRACE(version);
        // Starts filled, so the empty scet below must come from the reader and not from a fresh
        // object.
        Effect effect = sampleEffect();
        ASSERT_FALSE(fromBytes(toBytes(sampleEffect(), version), effect, version).failed);
        EXPECT_EQ(effect.scet, "");
        EXPECT_EQ(effect.defaultSc, "sc-default");

        Slot slot = sampleSlot();
        ASSERT_FALSE(fromBytes(toBytes(sampleSlot(), version), slot, version).failed);
        EXPECT_EQ(slot.fswBehaviour, -1);
        ASSERT_TRUE(slot.sonocraft.hasValue());
        // Reaches two records down: the version given for the slot must also govern the sonocraft
        // and the effect inside it.
        EXPECT_EQ(slot.sonocraft.get().effect.get().scet, "");
    }
    for (const uint32_t version : {7u, 8u, kUnsetVersion}) {
        SCOPED_TRACE(version);
        // A fresh slot here, so the values can only have come from the bytes.
        Slot slot;
        ASSERT_FALSE(fromBytes(toBytes(sampleSlot(), version), slot, version).failed);
        EXPECT_EQ(slot.fswBehaviour, 2);
        EXPECT_EQ(slot.sonocraft.get().effect.get().scet, "fx-text");
        EXPECT_EQ(slot.liveSonocraft.get().scet, "live-text");
    }
    // A live preset carries its scet from version 6, the effect only from 7.
    EXPECT_EQ(toBytes(sampleLiveSonocraft(), 6).size(), toBytes(sampleLiveSonocraft(), 7).size());
    EXPECT_LT(toBytes(sampleEffect(), 6).size(), toBytes(sampleEffect(), 7).size());
}

TEST(RecordFormsTest, LayersReadFromTheWireAreBareAndReplaceTheTarget) {
    LiveSonocraft onlyLayer2 = sampleLiveSonocraft();
    onlyLayer2.layers.erase(kLayer1);
    LiveSonocraft target = sampleLiveSonocraft();
    // Extra content in a layer the input lacks. It must vanish with the whole layer and not be
    // merged.
    target.layers[kLayer1].effects.push_back(SonocraftEffectSection(8));
    ASSERT_FALSE(fromBytes(toBytes(onlyLayer2), target).failed);
    EXPECT_FALSE(target.hasLayer(kLayer1));
    ASSERT_TRUE(target.hasLayer(kLayer2));
    const LiveSonocraftLayer& layer = target.getLayer(kLayer2);
    // A layer body holds id, persistence, effects and modifiers. The change lists and the three
    // sizes of the layer itself are not sent, so they read as empty and zero, even though the
    // preset's own sizes do travel.
    EXPECT_FALSE(layer.changed);
    EXPECT_TRUE(layer.presetParameterChanges.empty());
    EXPECT_TRUE(layer.modifierChanges.empty());
    EXPECT_EQ(layer.curvepoints, 0u);
    EXPECT_EQ(layer.parmsPerModif, 0u);
    EXPECT_EQ(layer.modifPerSection, 0u);
    // The sample never sets this itself. getOrCreateLayer placed the layer, and the value then
    // travelled.
    EXPECT_EQ(layer.persistence, kLayer2);
    ASSERT_EQ(layer.modifiers.size(), 1u);
    EXPECT_EQ(layer.modifiers[0].previousPotmeterValue.get(), 4000000u);

    // A layer map that lists the key 1 twice keeps the one read last;
    // layer bodies: id, persistence, effects, modifiers.
    const Bytes repeated = hex("00 00 00 08 04 00 00 00 00 04 08 00 00 00 0C 14 1C");
    LiveSonocraft live;
    // After three empty fields come the count 08 for two layers, key 04 with id 00, key 04 again
    // with id 08, and the sizes. The second body wins, which gives id 2.
    ASSERT_FALSE(fromBytes(repeated, live, 5).failed);
    ASSERT_EQ(live.layers.size(), 1u);
    EXPECT_EQ(live.getLayer(kLayer1).id, 2u);

    // A layer that no lookup placed travels as 0xFFFFFFFF and comes back as -1.
    LiveSonocraft unplaced;
    ASSERT_FALSE(fromBytes(toBytes(LiveSonocraft()), unplaced).failed);
    EXPECT_EQ(unplaced.getLayer(kLayer1).persistence, kUnplacedLayer);
}

TEST(RecordFormsTest, WireValuesOutsideTheUsualRangesStayAsRead) {
    // An `active` byte 02 reads as true and is written back as 01.
    SonocraftModifiableParameter parameter;
    const Bytes withTwo = hex("00 02 0C 0C 00 00");
    ASSERT_FALSE(fromBytes(withTwo, parameter).failed);
    EXPECT_TRUE(parameter.active);
    EXPECT_EQ(toBytes(parameter), hex("00 01 0C 0C 00 00"));

    // A direction of 256 keeps its low 8 bits.
    MidiPCMapping mapping;
    // 01 04 is 0x401, and 0x401 / 4 is 256. Direction travels as a full unsigned integer although
    // the record keeps eight bits of it.
    ASSERT_FALSE(fromBytes(hex("00 00 00 00 01 04"), mapping).failed);
    EXPECT_EQ(mapping.direction, 0);

    // An Optional with two artists keeps both; get returns the first.
    Optional<Artist> artists;
    // An optional is sent like a vector, so the count 08 announces two artists, each an id and an
    // empty name.
    ASSERT_FALSE(fromBytes(hex("08 04 61 00 04 62 00"), artists).failed);
    ASSERT_EQ(artists.size(), 2u);
    EXPECT_EQ(artists.get().id, "a");
}

// An empty data list gives no data record at all, written as a single 00. With one element the
// same place holds 04 04 08: one record, one number, the signed value 1.
TEST(RecordFormsTest, SonocraftDataIsAbsentWhenBuiltEmpty) {
    EXPECT_FALSE(Sonocraft("a", "b", {}, "", 1).scData.hasValue());
    EXPECT_EQ(toBytes(Sonocraft("", "", {}, "", 0)), hex("00 00 00 00 00 00 00"));
    const Sonocraft withData("", "", {1}, "", 0);
    ASSERT_TRUE(withData.scData.hasValue());
    EXPECT_EQ(toBytes(withData), hex("00 00 04 04 08 00 00 00 00"));
}

TEST(RecordFormsTest, NonCompactModeKeepsSingleByteFields) {
    // Starts with room for 4 bytes and must grow to the 17 written.
    serializer::SerializerBinary s(4, false);
    write(s, MidiPCMapping(1, 2, 3, 4, 5));
    // Four of the five numbers widen to four bytes, direction among them. The fourth stays a
    // single raw byte.
    const Bytes expected = hex("01 00 00 00 02 00 00 00 03 00 00 00 04 05 00 00 00");
    EXPECT_EQ(Bytes(s.getBuffer(), s.getBuffer() + s.getWriteLength()), expected);
}

// Each row is read as a vector of boards at version 8, so the bytes open with a board count.
struct HostileInput {
    const char* name;
    std::string bytes;
};

TEST(RecordFormsTest, HostileBodiesFailAndLeaveContainersEmpty) {
    // FE ends in the bits 10 and so opens a three-byte count: FE FF FF is 4194303, with only three
    // bytes left after it. In the slot row, 01 01 is a count of 64 with one byte left.
    const HostileInput inputs[] = {
        {"board count above the remaining bytes", "FE FF FF FF 03 00"},
        {"absurd name length", "04 04 00 FE FF FF FF 03 41"},
        {"slot count above the remaining bytes", "04 04 00 00 00 01 01 00"},
        // board, slot, live preset with every scalar 0, then the layer count 255
        {"layer count above the remaining bytes", "04 00 00 00 00 04 00 00 04 00 00 00 00 00 00 00 FD 03 00"},
        // ... one layer, one modifier section, one parameter whose curve claims 16383 points
        {"curve point count above the remaining bytes",
         "04 00 00 00 00 04 00 00 04 00 00 00 00 00 00 00 04 04 00 04 00 04 08 04 00 01 0C 0C FD FF 00"},
    };
    for (const HostileInput& input : inputs) {
        SCOPED_TRACE(input.name);
        // Filled beforehand, so the empty result shows that a failure deep inside a board also
        // clears the outer vector.
        std::vector<Board> boards{sampleBoard()};
        const ReadResult result = fromBytes(hex(input.bytes), boards, 8);
        EXPECT_TRUE(result.failed);
        EXPECT_TRUE(boards.empty());
    }
}

TEST(RecordFormsTest, TextFormWritesFieldsAsTokens) {
    // Each field ends with #, the last one included. A list is its count followed by its elements,
    // and an empty string leaves two # in a row, as after the 7 below.
    EXPECT_EQ(toText(MidiPCMapping(0, 2, 1, 5, 1)), "0#2#1#5#1#");
    EXPECT_EQ(toText(exampleSettingsGroup()), "g#0#1#");
    EXPECT_EQ(toText(exampleCCMapping()), "7##-1#0#0#0#0#0#0#0##");

    // A number token that is no number fails the read instead of throwing.
    MidiPCMapping mapping;
    EXPECT_TRUE(fromText("0#x#1#5#1#", mapping).failed);
}

}  // namespace
}  // namespace framework::datamodel::testing
