/*
 * Checks the wire form and the text dumps of the CRUD, version and event commands. AllCommandTypes
 * supplies the command classes, buildSample fills one of each with values from sampleValue, and
 * the tests serialize it, read it back and compare bytes. Round trips alone cannot reveal an error
 * shared by reader and writer, so other tests compare against bytes written out by hand. The
 * remaining tests cover truncated input, session ids, entity names and dumps, and several of them
 * rely on the sample values defined at the top.
 */
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/datamodel/Slot.h"
#include "support/commands/AllCommandTypes.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {
using framework::commandProtocol::CommandProtocolBase;
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::ContextPtr;
using framework::commandProtocol::command::CommandHeader;
using namespace framework::commandProtocol::command;
using namespace framework::commands;
using namespace framework::datamodel;
using framework::datamodel::views::AssignedLiveSonocraft;
using framework::datamodel::views::AssignedSonocraft;
using framework::serializer::SerializerGeneric;
using support::commands::AllCommandTypes;
using support::commands::Bytes;
using support::commands::receivedBuffer;
using support::commands::writtenBytes;

// Non-trivial values of every argument and result type, so that a round trip
// exercises every field.
Sonocraft samplePreset() {
    Sonocraft preset("a1", "x", {-1, 7}, "artist-1", 12);
    preset.artist.set(Artist{"artist-1", "Some Body"});
    preset.effect.set(Effect(3, "a", "b", "c", "d", "e"));
    return preset;
}

AssignedLiveSonocraft sampleLive() {
    LiveSonocraft live(SonocraftEffectSection(3, {{2, -1}, {4, 100}}));
    live.applyModifierSectionToLayers(
        SonocraftModifierSection(1, {SonocraftModifiableParameter(0, 4, 2, {0, 25, 50, 75, 100})}));
    live.scId = "ab";
    live.updateType = 4;
    // Slot number 3 is expected again by the builder test and by the dump test, so change them
    // together.
    return AssignedLiveSonocraft(3, live);
}

// Picks a sample by type at compile time; branches for other types are discarded, so each return
// needs to fit only its own type. A command with a new argument or result type needs a branch
// here, because there is no final else that returns a value. Several lists pair a filled element
// with a default one to cover both set and unset fields.
template <typename T>
T sampleValue() {
    if constexpr (std::is_same_v<T, uint32_t>)
        return 7;
    else if constexpr (std::is_same_v<T, std::string>)
        return "sc-1";
    else if constexpr (std::is_same_v<T, Optional<std::string>>)
        return Optional<std::string>{"x"};
    else if constexpr (std::is_same_v<T, Optional<uint32_t>>)
        return Optional<uint32_t>{5};
    else if constexpr (std::is_same_v<T, Sonocraft>)
        return samplePreset();
    else if constexpr (std::is_same_v<T, std::vector<Sonocraft>>)
        return {samplePreset(), Sonocraft()};
    else if constexpr (std::is_same_v<T, std::vector<Effect>>)
        return {Effect(3, "a", "b", "c", "d", "e"), Effect()};
    else if constexpr (std::is_same_v<T, std::vector<Board>>) {
        Slot slot;
        slot.number = 1;
        slot.scId = "ab";
        slot.liveSonocraft.set(sampleLive().liveSonocraft);
        slot.sonocraft.set(samplePreset());
        slot.fswBehaviour = 2;
        Board board;
        board.id = 1;
        board.name = "A";
        // The second slot is left at its defaults, so its optional presets are written as absent
        // right after a slot that has both.
        board.slots = {slot, Slot()};
        board.boardTapTempo = 120;
        return {board};
    } else if constexpr (std::is_same_v<T, std::vector<SettingsGroup>>) {
        Setting setting("tempo", "120");
        setting.allowedValues = {SettingsAllowedValue("1", "one", 0)};
        SettingsGroup group("ProductSettings", {setting, Setting("bypassMode")});
        group.readonly = true;
        return {group};
    } else if constexpr (std::is_same_v<T, std::vector<MidiPCMapping>>)
        return {MidiPCMapping(0, 2, 1, 5, 1)};
    else if constexpr (std::is_same_v<T, std::vector<MidiCCMapping>>) {
        MidiCCMapping::Range range;
        range.max = 127;
        range.a = 1.0f;
        return {MidiCCMapping(7, "volume", -1, 1, 2, 3, 4, 5, 6, {range}, "out")};
    } else if constexpr (std::is_same_v<T, std::vector<AssignedSonocraft>>)
        return {AssignedSonocraft(2, 3, "ab")};
    else if constexpr (std::is_same_v<T, AssignedLiveSonocraft>)
        return sampleLive();
    else if constexpr (std::is_same_v<T, std::vector<AssignedLiveSonocraft>>)
        return {sampleLive(), AssignedLiveSonocraft()};
}

// Tells requests from responses by their nested types: void_t makes the specialization match only
// if the named type exists. A class with ArgumentType counts as a request, one with RequestType as
// a response. The version and event commands are built by name instead.
template <typename T, typename = void>
struct IsRequest : std::false_type {};
template <typename T>
struct IsRequest<T, std::void_t<typename T::ArgumentType>> : std::true_type {};

template <typename T, typename = void>
struct IsResponse : std::false_type {};
template <typename T>
struct IsResponse<T, std::void_t<typename T::RequestType>> : std::true_type {};

// Builds a filled command of the given class. Requests get an entity with an attribute, a child
// and a read field, so the nested descriptor is exercised too. Responses are built from a request,
// as they would be in a real exchange.
template <typename Command>
std::shared_ptr<Command> buildSample(const ContextPtr& context) {
    if constexpr (IsRequest<Command>::value) {
        auto request = std::make_shared<Command>(context, sampleValue<typename Command::ArgumentType>());
        request->entity.addAttribute("id", "1").addChild("child");
        request->entity.readFields = {"_ALL"};
        return request;
    } else if constexpr (IsResponse<Command>::value) {
        const typename Command::RequestType request(context);
        // The result code -1 exercises the longest integer form, which takes five bytes.
        auto response = std::make_shared<Command>(request, -1);
        response->result = sampleValue<typename Command::ResultType>();
        return response;
    } else if constexpr (std::is_same_v<Command, VersionRequest>)
        return std::make_shared<VersionRequest>(context, 1, 8, 3, 10);
    else if constexpr (std::is_same_v<Command, VersionResponse>)
        return std::make_shared<VersionResponse>(1, 7, 3, VersionRequest(context, 1, 8, 3, 10), 18);
    else if constexpr (std::is_same_v<Command, EventRequest>)
        return std::make_shared<EventRequest>(context, 13);
    else
        return std::make_shared<EventResponse>(EventRequest(context, 13), 14);
}

TEST(CRUDCommandsTest, EveryCommandRoundTripsByteForByteAtEveryDatamodelVersion) {
    int classes = 0;
    AllCommandTypes::forEach([&classes](auto tag) {
        using Command = typename decltype(tag)::type;
        ++classes;
        for (uint32_t version : {5u, 6u, 7u, 8u}) {
            SCOPED_TRACE(testing::Message() << "command " << Command::kCommandId << ", version " << version);
            // A new context for each version keeps the protocol version and the session counter of
            // one pass out of the next.
            auto context = std::make_shared<ContextObj>();
            context->protocolVersion = version;

            const auto built = buildSample<Command>(context);
            const auto buffer = built->serializeToBuffer();
            const auto bytes = writtenBytes(*buffer);

            // The header and then the whole command are read from the same buffer. Reading the
            // header must therefore not disturb the second read, which has to end exactly at the
            // last byte.
            const CommandHeader header(context, *buffer);
            EXPECT_TRUE(header.isComplete());
            EXPECT_EQ(header.commandId, Command::kCommandId);
            EXPECT_EQ(header.sessionId, built->sessionId);

            const Command read(context, *buffer);
            EXPECT_FALSE(buffer->hasFailed());
            EXPECT_EQ(buffer->getReadPos(), bytes.size()) << "the reader consumes exactly what was written";
            EXPECT_EQ(read.resultCode, built->resultCode);
            // Compares bytes and not fields, because an older layout may leave fields out:
            // updateType, for one, does not travel before version 8. Writing the read command
            // again at the same version must still give the same bytes.
            EXPECT_EQ(writtenBytes(*read.serializeToBuffer()), bytes);

            if constexpr (IsRequest<Command>::value || IsResponse<Command>::value) {
                EXPECT_EQ(read.getBufferSizeHint(), 256u);
            }
        }
    });
    // Guards against a class dropping out of the list unnoticed; adding a command class means
    // raising this number.
    EXPECT_EQ(classes, 40);
}

// Whole commands against bytes worked out by hand from the wire format, so a
// fault that reading and writing share (which the round trip cannot see)
// still shows: compact integers of each length, -1 as five bytes, strings,
// the entity descriptor, an absent optional.
TEST(CRUDCommandsTest, CommandsHaveTheBytesTheWireFormatFixes) {
    auto context = std::make_shared<ContextObj>();
    // Overwrites the session id and the result code, since a session id drawn from the context's
    // counter would not give fixed bytes.
    const auto withSession = [](auto command, uint32_t session, int32_t result) {
        command->sessionId = session;
        command->resultCode = result;
        return writtenBytes(*command->serializeToBuffer());
    };
    const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    const auto join = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };

    auto effectRead = std::make_shared<EffectReadRequest>(context);
    // The integer attribute travels as decimal text, so 48012 appears below as a length of 5 and
    // five characters.
    effectRead->entity.addIntAttribute("id", 48012);
    const SonocraftDeleteRequest deleteRequest(context, std::string("ab"));
    auto deleted = std::make_shared<SonocraftDeleteResponse>(deleteRequest, 0);
    deleted->result = "ab";
    const MidiPCMappingDeleteRequest mappingRequest(context, 0u);
    auto mappingDeleted = std::make_shared<MidiPCMappingDeleteResponse>(mappingRequest, 0);
    mappingDeleted->result = 1000;

    // To check a number by hand, shift it left by two bits and put the length form in the low
    // bits, least significant byte first. 52 gives 208, or 0xD0, in one byte. 92 no longer fits:
    // 92 * 4 + 1 = 369 = 0x0171, written 0x71, 0x01. In the same way 300 becomes 0xB1, 0x04 and
    // 1000 becomes 0xA1, 0x0F. The five-byte form has 3 in the low bits. String lengths use the
    // same coding, so "effect" starts with 6 * 4 = 0x18.
    const struct {
        const char* what;
        Bytes actual;
        Bytes expected;
    } cases[] = {
        {"effect read, id 48012", withSession(effectRead, 5, 0),
         join({{0xD0, 0x00, 0x14, 0x00, 0x00, 0x04, 0x01},  // 52, sender 0, session 5, result 0, 0, 1, true
               {0x18},
               text("effect"),
               {0x04, 0x00, 0x00, 0x08},
               text("id"),
               {0x14},
               text("48012"),
               {0x00, 0x00, 0x00},  // no children, read or write fields
               {0x00}})},           // absent argument
        {"settings read", withSession(newSettingsReadRequest(), 2, 0),
         join({{0x71, 0x01, 0x00, 0x08, 0x00, 0x00, 0x04, 0x01},  // 92 in two bytes
               {0x34},
               text("settingsGroup"),
               {0x00, 0x00, 0x00, 0x00},
               {0x00}})},  // argument 0
        {"deletion failed", withSession(deleted, 5, -1),
         join({{0x94, 0x00, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x04, 0x01},  // -1 as 0xFFFFFFFF
               {0x08},
               text("ab")})},
        {"mapping deleted, session 300", withSession(mappingDeleted, 300, 0),
         join({{0xAD, 0x01, 0x00, 0xB1, 0x04, 0x00, 0x00, 0x04, 0x01},  // 107 and 300 in two bytes
               {0xA1, 0x0F}})},                                         // 1000
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(CRUDCommandsTest, EveryTruncatedCommandFailsCleanly) {
    AllCommandTypes::forEach([](auto tag) {
        using Command = typename decltype(tag)::type;
        SCOPED_TRACE(testing::Message() << "command " << Command::kCommandId);
        auto context = std::make_shared<ContextObj>();
        const auto bytes = writtenBytes(*buildSample<Command>(context)->serializeToBuffer());

        // Tries each shorter length from the empty buffer up to one byte less than the whole. The
        // full length is left out because it must succeed, as the round trip shows.
        for (size_t length = 0; length < bytes.size(); ++length) {
            auto received = receivedBuffer(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
            // The constructor does the reading, and the outcome is taken from the buffer's failure
            // flag, not from the command.
            const Command read(context, *received);
            EXPECT_TRUE(received->hasFailed()) << "length " << length;
        }
    });
}

// Writes the header alone, mainly so that bodyBytesOf can measure it. Its length is not constant:
// a session id of 5 takes one byte, 300 takes two.
Bytes headerBytesOf(const CommandProtocolBase& command) {
    SerializerGeneric s(32);
    command.serializeHeader(s);
    return writtenBytes(s);
}

// Cuts the header off the full serialization, so that tests can compare bodies without fixing the
// session id. This relies on serializeToBuffer starting with the same bytes that serializeHeader
// writes.
Bytes bodyBytesOf(const CommandProtocolBase& command) {
    const auto all = writtenBytes(*command.serializeToBuffer());
    const auto header = headerBytesOf(command);
    EXPECT_LE(header.size(), all.size());
    return Bytes(all.begin() + static_cast<long>(header.size()), all.end());
}

TEST(CRUDCommandsTest, AssignedSonocraftReadBodyIsTheKeyFourZeroCountsAndZero) {
    const auto request = newAssignedSonocraftReadRequest();
    // The length of the name, 17, in the one-byte form: 17 * 4 = 68 = 0x44.
    Bytes expected{0x44};
    for (char c : std::string("AssignedSonocraft"))
        expected.push_back(static_cast<uint8_t>(c));
    expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00, 0x00});

    EXPECT_EQ(bodyBytesOf(*request), expected);
}

TEST(CRUDCommandsTest, OptionalArgumentForms) {
    auto request = std::make_shared<EffectReadRequest>(std::make_shared<ContextObj>());
    // Clears the name that the request class sets. What remains of the descriptor is five zeros:
    // the length of an empty name and four empty counts.
    request->entity = EntityDescriptor();
    const Bytes emptyDescriptor{0x00, 0x00, 0x00, 0x00, 0x00};

    Bytes absent = emptyDescriptor;
    absent.push_back(0x00);
    EXPECT_EQ(bodyBytesOf(*request), absent);

    request->argument.set(5);
    Bytes present = emptyDescriptor;
    // 0x04 is the one-byte form of 1 and marks the argument as present; 0x14 is 5 * 4, the value
    // itself.
    present.insert(present.end(), {0x04, 0x14});
    EXPECT_EQ(bodyBytesOf(*request), present);
}

TEST(CRUDCommandsTest, BuildersNameTheEntityWithItsCaseSensitiveKey) {
    // The keys do not follow one style: some start with a capital and others do not, even for
    // related types such as MidiPCMapping and midiCCMapping. The exact spelling goes onto the
    // wire.
    EXPECT_EQ(newAssignedSonocraftReadRequest()->entity.name, "AssignedSonocraft");
    EXPECT_EQ(newAssignedSonocraftUpdateRequest()->entity.name, "AssignedSonocraft");
    EXPECT_EQ(newLiveSonocraftReadRequest()->entity.name, "AssignedLiveSonocraft");
    EXPECT_EQ(newLiveSonocraftUpdateRequest(sampleLive())->entity.name, "AssignedLiveSonocraft");
    EXPECT_EQ(newSonocraftUpdateRequest(samplePreset())->entity.name, "sonocraft");
    EXPECT_EQ(newSettingsReadRequest()->entity.name, "settingsGroup");
    EXPECT_EQ(newSettingsUpdateRequest()->entity.name, "settingsGroup");
    EXPECT_EQ(newMidiPCMappingReadRequest()->entity.name, "MidiPCMapping");
    EXPECT_EQ(newMidiCCMappingReadRequest()->entity.name, "midiCCMapping");

    EXPECT_EQ(newSonocraftUpdateRequest(samplePreset())->argument.scId, "a1");
    EXPECT_EQ(newLiveSonocraftUpdateRequest(sampleLive())->argument.slotNumber, 3);
    EXPECT_TRUE(newLiveSonocraftReadRequest()->argument.empty());
    EXPECT_EQ(newSettingsReadRequest()->argument, 0u);

    const auto request = newSettingsReadRequest();
    EXPECT_EQ(request->commandId, 92);
    // Builders take no context argument and use the process-wide one, unlike the commands that the
    // other tests construct on a context of their own.
    EXPECT_EQ(request->context, framework::commandProtocol::getProtocolContext());
}

TEST(CRUDCommandsTest, ReadingARequestDrawsASessionIdAndReadingAResponseDoesNot) {
    auto context = std::make_shared<ContextObj>();
    const auto request = buildSample<SettingsReadRequest>(context);
    const auto requestBytes = request->serializeToBuffer();
    const auto responseBytes = buildSample<SettingsReadResponse>(context)->serializeToBuffer();

    // Noted after both buffers are built, so that only the two reads below can move the counter.
    const auto before = context->sessionCounter;
    const SettingsReadRequest readRequest(context, *requestBytes);
    EXPECT_EQ(context->sessionCounter, before + 1);
    // Although reading draws a new id from the counter, the id found in the bytes is the one that
    // stays.
    EXPECT_EQ(readRequest.sessionId, request->sessionId);

    const SettingsReadResponse readResponse(context, *responseBytes);
    EXPECT_EQ(context->sessionCounter, before + 1);
}

TEST(CRUDCommandsTest, ARequestReadFromAnotherIdKeepsThatId) {
    auto context = std::make_shared<ContextObj>();
    const auto bytes = buildSample<MidiPCMappingDeleteRequest>(context)->serializeToBuffer();
    // Reads the bytes of a delete request through the class for read requests. The id comes from
    // the bytes and not from the class, so it stays 106, and the argument 7 is the uint32_t value
    // from sampleValue.
    const MidiPCMappingReadRequest read(context, *bytes);
    EXPECT_EQ(read.commandId, 106);
    EXPECT_EQ(read.argument, 7u);
}

TEST(CRUDCommandsTest, ResponseAnswersTheRequestsSession) {
    auto context = std::make_shared<ContextObj>();
    const SonocraftDeleteRequest request(context, std::string("sc-1"));
    const SonocraftDeleteResponse response(request, 9);
    EXPECT_EQ(response.commandId, 37);
    // The response takes its session from the request, which is what lets the asking side match
    // the two.
    EXPECT_EQ(response.sessionId, request.sessionId);
    EXPECT_EQ(response.resultCode, 9);
    EXPECT_TRUE(response.result.empty());
}

TEST(CRUDCommandsTest, DumpsShowTheValueOnly) {
    auto context = std::make_shared<ContextObj>();
    const SettingsUpdateRequest request(context);
    const SettingsUpdateResponse response(request, 0);
    EXPECT_EQ(response.toString(), "uint32=0\n");

    const auto live = buildSample<LiveSonocraftUpdateRequest>(context);
    const auto text = live->toString();
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(text.rfind("int32 slotNumber=3\n", 0), 0u) << text;
    EXPECT_EQ(text.find("sessionId"), std::string::npos);
    // buildSample gave the entity a child of this name, so its absence shows that the descriptor
    // stays out of the dump.
    EXPECT_EQ(text.find("child"), std::string::npos);

    const auto preset = buildSample<SonocraftUpdateRequest>(context)->toString();
    EXPECT_EQ(preset.rfind("string scId=a1\nstring name=x\n", 0), 0u) << preset;

    // Limits apply: a list of more elements than allowed is elided.
    const auto boards = buildSample<SonocraftReadResponse>(context);
    EXPECT_NE(boards->toStringLimited(6, 1).find("..."), std::string::npos);
    // Plain toString must behave as if called with the limits 6 and 4.
    EXPECT_EQ(boards->toString(), boards->toStringLimited(6, 4));
}

}  // namespace
