/*
 * Checks how a DeviceRequestHandler answers decoded requests, using a fake database and a fake
 * device controller in place of real storage and hardware. A test fills the fakes, passes a
 * request to handler.answer and compares the response's result code and content with what the
 * fakes now hold or have logged in their call lists. The fakes can also be told to refuse a
 * command, fail a named operation or report unreadable rows, which is how the error paths are
 * reached. Several tests run a table of cases against the same fixture, so state left by one case
 * must be reset before the next.
 */
#include "framework/commandProtocol/handler/DeviceRequestHandler.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "support/commands/AllCommandTypes.h"
#include "support/loopback/FakeBoardDatabase.h"
#include "support/loopback/FakeDeviceController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace framework::commands;
using namespace framework::datamodel;
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::ContextPtr;
using framework::commandProtocol::DeviceRequestHandler;
using framework::commandProtocol::ResultCode;
using framework::commandProtocol::command::EventRequest;
using framework::commandProtocol::command::VersionRequest;
using framework::datamodel::views::AssignedLiveSonocraft;
using framework::datamodel::views::AssignedSonocraft;
using Strings = std::vector<std::string>;
using support::commands::TypeTag;

// Gives every test its own handler, database and controller, since the framework builds a new
// fixture object per test. A refusal or forced result set in one test therefore cannot reach
// another, but it does last until the end of the test that set it.
class DeviceRequestHandlerTest : public ::testing::Test {
protected:
    // Builds the plainest request of a type, so that one generic check can run over many types.
    // VersionRequest and EventRequest are singled out because they are constructed with more than
    // a context; a further type with extra constructor arguments needs a branch of its own here.
    template <typename Request>
    Request makeRequest() const {
        if constexpr (std::is_same_v<Request, VersionRequest>)
            return VersionRequest(context, 1, 8, 0, 10);
        else if constexpr (std::is_same_v<Request, EventRequest>)
            return EventRequest(context, 1);
        else
            return Request(context);
    }

    static Sonocraft completePreset(const std::string& id) {
        // Fills the fields that creation insists on: name, artist id, effect id and data. Tests
        // derive incomplete presets by clearing one of them, so dropping a field here would make
        // the cases that expect success fail.
        return Sonocraft(id, "Preset " + id, {-1, -1, -1, -1, -1, -1, 7}, "artist-1", 48012);
    }

    // Two boards: board 1 with slots 0 to 2, board 2 with slots 0 and 1.
    void addBoards() {
        // The slot count falls as the number rises: 4 - 1 gives board 1 three slots, 4 - 2 gives
        // board 2 two. Ids are offset by 10, so board 1 has id 11, and a mix-up of id and number
        // shows up in the tests. Slot 1 of board 2 holds preset "p21".
        for (uint32_t number : {1u, 2u}) {
            Board board;
            board.id = 10 + number;
            board.number = number;
            board.name = "Board " + std::to_string(number);
            for (uint32_t slot = 0; slot < 4 - number; ++slot) {
                Slot s;
                s.number = slot;
                s.scId = "p" + std::to_string(number) + std::to_string(slot);
                board.slots.push_back(s);
            }
            database.boards.push_back(board);
        }
    }

    ContextPtr context = std::make_shared<ContextObj>();
    support::loopback::FakeBoardDatabase database;
    support::loopback::FakeDeviceController controller;
    // Declared last because members are initialised in declaration order and the handler is built
    // from the fakes above. The one database object fills both of the first two constructor
    // parameters. Tests change the fakes after this point and expect the handler to see the
    // change.
    DeviceRequestHandler handler{database, database, controller};
};

//==============================================================================
TEST_F(DeviceRequestHandlerTest, RefusedRequestsAreAnsweredNotNowAndChangeNothing) {
    // Runs one request type while the controller refuses its command id. With checksFirst the
    // refusal must be the whole answer, with no call logged on either fake; without it the type
    // must be answered in some other way despite the refusal. The tag carries only the type,
    // because a lambda parameter cannot name a template argument directly.
    const auto check = [this](auto tag, bool checksFirst) {
        using Request = typename decltype(tag)::type;
        SCOPED_TRACE(Request::kCommandId);
        // Both logs are emptied first, so the comparisons below see only what this one answer
        // caused.
        database.calls.clear();
        controller.calls.clear();
        controller.refuseCommand(Request::kCommandId, 1);

        const auto response = handler.answer(makeRequest<Request>());

        // A failed ASSERT returns from the lambda only, so the remaining request types are still
        // checked.
        ASSERT_NE(response, nullptr);
        // A response's command id is its request's id plus one, and that holds for refused
        // requests too.
        EXPECT_EQ(response->commandId, Request::kCommandId + 1);
        if (checksFirst) {
            EXPECT_EQ(response->resultCode, ResultCode::kNotAcceptedNow);
            EXPECT_EQ(database.calls, Strings{});
            EXPECT_EQ(controller.calls, Strings{});
        } else {
            EXPECT_NE(response->resultCode, ResultCode::kNotAcceptedNow);
        }
        // Takes the refusal back, as the controller is shared by all the checks that follow.
        controller.refuseCommand(Request::kCommandId, 0);
    };

    check(TypeTag<SonocraftReadRequest>{}, true);
    check(TypeTag<BoardReadRequest>{}, true);
    check(TypeTag<BoardUpdateRequest>{}, true);
    check(TypeTag<SettingsReadRequest>{}, true);
    check(TypeTag<SettingsUpdateRequest>{}, true);
    check(TypeTag<MidiPCMappingReadRequest>{}, true);
    check(TypeTag<MidiPCMappingUpdateRequest>{}, true);
    check(TypeTag<MidiPCMappingDeleteRequest>{}, true);
    check(TypeTag<MidiCCMappingReadRequest>{}, true);
    check(TypeTag<LiveSonocraftReadRequest>{}, true);
    check(TypeTag<LiveSonocraftUpdateRequest>{}, true);
    check(TypeTag<EffectReadRequest>{}, true);
    check(TypeTag<AssignedSonocraftReadRequest>{}, true);
    check(TypeTag<AssignedSonocraftUpdateRequest>{}, true);

    // These types do not give the refusal code even while their command is refused. Their requests
    // carry little or no content and may fail for reasons of their own, so the check only rules
    // out kNotAcceptedNow and does not ask for success.
    check(TypeTag<VersionRequest>{}, false);
    check(TypeTag<EventRequest>{}, false);
    check(TypeTag<SonocraftCreateRequest>{}, false);
    check(TypeTag<SonocraftUpdateRequest>{}, false);
    check(TypeTag<SonocraftDeleteRequest>{}, false);
    check(TypeTag<EffectUpdateRequest>{}, false);
}

TEST_F(DeviceRequestHandlerTest, RefusedPresetReadCarriesAnEmptyResult) {
    // The preset exists, so an empty result can only come from the refusal and not from a lookup
    // that found nothing.
    database.presets.push_back(completePreset("a"));
    controller.refuseCommand(SonocraftReadRequest::kCommandId, 1);

    const auto response = handler.answer(*makeSonocraftReadRequest("a", false));

    EXPECT_EQ(response->resultCode, ResultCode::kNotAcceptedNow);
    EXPECT_TRUE(response->result.empty());
}

TEST_F(DeviceRequestHandlerTest, VersionRequestIsTheResponderSideOfTheExchange) {
    // The context is set to 7 while the request is built with 8, which leads to code 18 and a
    // response that reports 7. Answering also leaves its mark on the shared context: the 10 given
    // as the request's last argument is found there as senderId.
    context->protocolVersion = 7;
    const auto response = handler.answer(VersionRequest(context, 1, 8, 0, 10));

    EXPECT_EQ(response->resultCode, 18) << "the device speaks less than was asked";
    EXPECT_EQ(response->datamodelVersion, 7u);
    EXPECT_EQ(context->senderId, 10u);
}

TEST_F(DeviceRequestHandlerTest, EventsRunTheirActions) {
    struct Case {
        uint32_t event;
        bool actionSucceeds;
        int32_t expected;
        Strings calls;
    };
    // Event 1 succeeds without any controller call. The events with an action log "runEvent" plus
    // their number and turn the action's outcome into 0 or 1. Events 2 and 100 lie next to known
    // numbers and must be reported as unknown without reaching the controller, even though a
    // successful outcome is set up for them.
    const Case cases[] = {
        {1, true, 0, {}},
        {10, true, 0, {"runEvent10"}},
        {11, false, 1, {"runEvent11"}},
        {12, true, 0, {"runEvent12"}},
        {13, false, 1, {"runEvent13"}},
        {101, true, 0, {"runEvent101"}},
        {102, false, 1, {"runEvent102"}},
        {2, true, ResultCode::kUnknownEvent, {}},
        {100, true, ResultCode::kUnknownEvent, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        controller.calls.clear();
        controller.eventResults[static_cast<int>(c.event)] = c.actionSucceeds;

        EXPECT_EQ(handler.answer(EventRequest(context, c.event))->resultCode, c.expected);
        EXPECT_EQ(controller.calls, c.calls);
    }
}

//==============================================================================
TEST_F(DeviceRequestHandlerTest, CreateNeedsArtistNameEffectAndData) {
    struct Case {
        const char* name;
        // Removes one field from an otherwise complete preset. A plain function pointer is enough
        // because the lambdas in the table capture nothing.
        void (*spoil)(Sonocraft&);
        int32_t expected;
    };
    // Missing data is reported differently from the other gaps: it gives kFailure, while a missing
    // artist, name or effect gives kMissingPresetFields.
    const Case cases[] = {
        {"complete", [](Sonocraft&) {}, 0},
        {"no artist", [](Sonocraft& p) { p.artistId.clear(); }, ResultCode::kMissingPresetFields},
        {"no name", [](Sonocraft& p) { p.name.clear(); }, ResultCode::kMissingPresetFields},
        {"no effect", [](Sonocraft& p) { p.effectId = 0; }, ResultCode::kMissingPresetFields},
        {"no data", [](Sonocraft& p) { p.scData.clear(); }, ResultCode::kFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The complete case stores a preset, which would otherwise spoil the size check of the
        // cases after it.
        database.presets.clear();
        SonocraftCreateRequest request(context, completePreset("new"));
        c.spoil(request.argument);

        const auto response = handler.answer(request);

        EXPECT_EQ(response->resultCode, c.expected);
        EXPECT_EQ(database.presets.size(), c.expected == 0 ? 1u : 0u);
        if (c.expected == 0) {
            EXPECT_EQ(response->result.get(), "new");
        }
    }
}

TEST_F(DeviceRequestHandlerTest, PresetReadTakesOnlyDataAndArtistChildren) {
    // Two presets are stored, so a handler that ignored the requested id would return the wrong
    // one or both.
    database.presets.push_back(completePreset("a"));
    database.presets.push_back(completePreset("b"));

    auto request = makeSonocraftReadRequest("b", true);
    const auto response = handler.answer(*request);
    EXPECT_EQ(response->resultCode, 0);
    ASSERT_EQ(response->result.size(), 1u);
    EXPECT_EQ(response->result.front().scId, "b");

    // The same request succeeded a moment ago, so the added child alone causes the rejection.
    request->entity.addChild("name");
    EXPECT_EQ(handler.answer(*request)->resultCode, ResultCode::kUnsupportedDescriptorChild);
}

TEST_F(DeviceRequestHandlerTest, PresetUpdateStoresOrCreatesCompletePresets) {
    database.presets.push_back(completePreset("known"));
    // The artist used by completePreset already exists, which keeps the adding of missing artists
    // out of this test.
    database.artists.push_back({"artist-1", "Someone"});

    struct Case {
        const char* name;
        Sonocraft preset;
        int32_t expected;
        size_t presetsAfter;
    };
    auto renamed = completePreset("known");
    renamed.name = "Renamed";
    auto incomplete = completePreset("unknown");
    incomplete.scData.clear();
    auto noId = completePreset("");

    // An update for an unknown id acts as a create when the preset is complete. Without its data
    // the preset cannot be created, and the answer is kNotFound, not a missing-field code. A
    // preset without an id gets kMissingPresetFields, although its other fields are filled.
    const Case cases[] = {
        {"stored preset", renamed, 0, 1},
        {"unknown complete preset", completePreset("unknown"), 0, 2},
        {"unknown incomplete preset", incomplete, ResultCode::kNotFound, 1},
        {"no id", noId, ResultCode::kMissingPresetFields, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops a preset created by the previous case but keeps the first one. That is why the
        // count starts at 1 each time and why the new name from the first case can still be
        // checked after the loop.
        database.presets.resize(1);
        controller.calls.clear();

        const auto response = handler.answer(SonocraftUpdateRequest(context, c.preset));

        EXPECT_EQ(response->resultCode, c.expected);
        EXPECT_EQ(database.presets.size(), c.presetsAfter);
        EXPECT_EQ(response->result.hasValue(), c.expected == 0);
        if (c.expected == 0) {
            EXPECT_EQ(response->result.get(), c.preset.scId);
        }
        // The controller is notified exactly once per update, including those that end in an
        // error, so the notification does not tell whether anything was stored.
        EXPECT_EQ(controller.calls, Strings{"beforePresetUpdate"});
    }
    EXPECT_EQ(database.presets.front().name, "Renamed");
}

TEST_F(DeviceRequestHandlerTest, PresetUpdateAddsAMissingArtist) {
    database.presets.push_back(completePreset("known"));
    auto named = completePreset("known");
    named.artistId = "artist-2";
    named.artist.set({"artist-2", "Named"});
    // Only the artist's id is given here, with no artist object, so there is no name to store and
    // the placeholder is expected.
    auto unnamed = completePreset("known");
    unnamed.artistId = "artist-3";

    handler.answer(SonocraftUpdateRequest(context, named));
    handler.answer(SonocraftUpdateRequest(context, unnamed));
    // Repeating the first update must not add artist-2 again; the list stays at two entries.
    handler.answer(SonocraftUpdateRequest(context, named));

    ASSERT_EQ(database.artists.size(), 2u);
    EXPECT_EQ(database.artists[0].name, "Named");
    EXPECT_EQ(database.artists[1].id, "artist-3");
    EXPECT_EQ(database.artists[1].name, "Placeholder Name");
}

TEST_F(DeviceRequestHandlerTest, DeleteAnswersTheRequestedTextOnlyOnSuccess) {
    database.presets.push_back(completePreset("a"));
    auto request = makeSonocraftDeleteRequest("a");
    request->argument = "a";

    // The same request is sent twice. The first answer removes the preset and returns the text, so
    // the second finds nothing and must not return that text again.
    const auto deleted = handler.answer(*request);
    EXPECT_EQ(deleted->resultCode, 0);
    EXPECT_EQ(deleted->result, "a");

    const auto missing = handler.answer(*request);
    EXPECT_EQ(missing->resultCode, ResultCode::kNotFound);
    EXPECT_EQ(missing->result, "");
}

//==============================================================================
TEST_F(DeviceRequestHandlerTest, BoardReadRules) {
    addBoards();
    struct Case {
        const char* name;
        void (*shape)(BoardReadRequest&);
        int32_t expected;
        size_t slotsOfFirst;
    };
    // Slots are left out unless a "slot" child asks for them: the plain read gives 0 for board 1
    // although it has three. An attribute beside the child, a different child or a board argument
    // each ends in its own error code. The slot count of those failing cases is a filler, as the
    // loop skips the content checks for them.
    const Case cases[] = {
        {"plain", [](BoardReadRequest&) {}, 0, 0},
        {"with slots", [](BoardReadRequest& r) { r.entity.addChild("slot"); }, 0, 3},
        {"child and attribute", [](BoardReadRequest& r) { r.entity.addAttribute("id", "1").addChild("slot"); }, 5, 0},
        {"other child", [](BoardReadRequest& r) { r.entity.addChild("name"); }, 4, 0},
        {"one board", [](BoardReadRequest& r) { r.argument.set(1); }, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardReadRequest request(context);
        c.shape(request);

        const auto response = handler.answer(request);

        EXPECT_EQ(response->resultCode, c.expected);
        if (c.expected != 0)
            continue;
        ASSERT_EQ(response->result.size(), 2u);
        EXPECT_EQ(response->result[0].id, 11u);
        EXPECT_EQ(response->result[1].name, "Board 2");
        EXPECT_EQ(response->result[0].slots.size(), c.slotsOfFirst);
    }

    // With the rows unreadable, the plain read that succeeded above now fails. The board update
    // still answers with its own unsupported code, not with kFailure.
    database.boardRowsReadable = false;
    EXPECT_EQ(handler.answer(BoardReadRequest(context))->resultCode, ResultCode::kFailure);
    EXPECT_EQ(handler.answer(BoardUpdateRequest(context))->resultCode, ResultCode::kBoardUpdateUnsupported);
}

//==============================================================================
TEST_F(DeviceRequestHandlerTest, SettingsReadEndsWithTheThreeLiveGroups) {
    // A ProductInfo group is stored on purpose. The full read must leave it out and end with the
    // one built from the controller, so "ProductInfo" appears once, in last place, and holds
    // serial number 42.
    database.settingsGroups = {SettingsGroup("Tempo"), SettingsGroup("ProductInfo"), SettingsGroup("Midi")};
    controller.systemState = {Setting("currentBoard", "1")};
    controller.productInfo = {Setting("serialNumber", "42")};

    const auto response = handler.answer(*makeSettingsReadValuesRequest(""));

    Strings names;
    for (const auto& group : response->result)
        names.push_back(group.name);
    EXPECT_EQ(names, (Strings{"Tempo", "Midi", "SystemState", "HardwareStatus", "ProductInfo"}));
    // Indexes 2 and 4 follow from the order just checked: two stored groups come first, then the
    // live ones.
    EXPECT_EQ(response->result[2].getSettingValue("currentBoard"), "1");
    EXPECT_EQ(response->result[4].getSettingValue("serialNumber"), "42");
    EXPECT_FALSE(response->result[4].readonly);
}

TEST_F(DeviceRequestHandlerTest, SettingsReadOfOneLiveGroupAppendsOnlyThatOne) {
    // Reading a single group by name keeps a stored group of that name, so two entries come back,
    // the stored one and the live one. Asking for "Tempo", which is not stored here, returns
    // nothing, which shows that no live group is added to an unrelated read.
    database.settingsGroups = {SettingsGroup("HardwareStatus")};

    const auto response = handler.answer(*makeSettingsReadValuesRequest("HardwareStatus"));

    ASSERT_EQ(response->result.size(), 2u);
    EXPECT_EQ(response->result[1].name, "HardwareStatus");
    EXPECT_EQ(handler.answer(*makeSettingsReadValuesRequest("Tempo"))->result.size(), 0u);
}

TEST_F(DeviceRequestHandlerTest, SettingsUpdateSucceedsOnlyWhenEveryPartDoes) {
    struct Case {
        const char* name;
        const char* failingOperation;
        bool deviceTakesSystemState;
        int32_t expected;
        bool settingsApplied;
    };
    // Failing to store the groups keeps them from the device, while trouble with the system state,
    // in storage or on the device, does not. In those two cases the answer is -1 although the
    // settings were applied, so an error here does not mean that nothing changed.
    const Case cases[] = {
        {"all parts", nullptr, true, 0, true},
        {"device refuses system state", nullptr, false, -1, true},
        {"system state not stored", "updateSystemState", true, -1, true},
        {"groups not stored", "updateSettingsGroups", true, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fakes per case, because a forced failure or an applied setting would otherwise
        // carry over into the next one.
        support::loopback::FakeBoardDatabase db;
        support::loopback::FakeDeviceController device;
        DeviceRequestHandler deviceHandler(db, db, device);
        if (c.failingOperation != nullptr)
            db.forceResult(c.failingOperation, 1);
        device.systemStateAccepted = c.deviceTakesSystemState;

        SettingsUpdateRequest request(context);
        request.argument = {SettingsGroup("SystemState", {Setting("currentSlot", "2")}),
                            SettingsGroup("HardwareStatus"), SettingsGroup("Tempo")};

        EXPECT_EQ(deviceHandler.answer(request)->resultCode, c.expected);
        // The live groups are the device's state, never stored settings.
        EXPECT_EQ(device.appliedSettings.size(), c.settingsApplied ? 1u : 0u);
    }
}

//==============================================================================
TEST_F(DeviceRequestHandlerTest, PcMappingReadsByDirection) {
    // Only an outbound mapping exists. Direction 0 finds it, direction 1 looks at the empty
    // inbound list and gets kNotFound, and 2 is not a direction and is rejected.
    database.pcMappingsOut = {MidiPCMapping(0, 1, 0, 5, MidiPCMapping::kOutbound)};

    struct Case {
        int32_t direction;
        int32_t expected;
        size_t found;
    };
    for (const auto c : {Case{1, ResultCode::kNotFound, 0}, Case{0, 0, 1}, Case{2, ResultCode::kRejected, 0}}) {
        SCOPED_TRACE(c.direction);
        const auto response = handler.answer(*makeMidiPCMappingReadRequest(c.direction));
        EXPECT_EQ(response->resultCode, c.expected);
        EXPECT_EQ(response->result.size(), c.found);
    }
}

TEST_F(DeviceRequestHandlerTest, PcMappingUpdateStopsAtTheFirstFailure) {
    MidiPCMappingUpdateRequest request(context);
    // The inbound mapping comes first. The successful run stores one mapping in each list, which
    // proves that the request itself is good before a failure is forced.
    request.argument = {MidiPCMapping(0, 1, 0, 5, MidiPCMapping::kInbound),
                        MidiPCMapping(0, 1, 1, 6, MidiPCMapping::kOutbound)};

    EXPECT_EQ(handler.answer(request)->resultCode, 0);
    EXPECT_EQ(database.pcMappingsIn.size(), 1u);
    EXPECT_EQ(database.pcMappingsOut.size(), 1u);

    database.calls.clear();
    // The forced code 10 is not passed on; the answer is kFailure. The call log then shows that
    // the outbound update was not attempted after the inbound one failed.
    database.forceResult("updatePcMappingsIn", 10);
    EXPECT_EQ(handler.answer(request)->resultCode, ResultCode::kFailure);
    EXPECT_EQ(database.calls, Strings{"updatePcMappingsIn"});
}

TEST_F(DeviceRequestHandlerTest, PcMappingDeleteByDirection) {
    database.pcMappingsIn = {MidiPCMapping(0, 1, 0, 5, MidiPCMapping::kInbound)};
    MidiPCMappingDeleteRequest request(context);

    // The rejected request leaves the mapping in place, since the same request succeeds in
    // deleting it once the direction is added.
    EXPECT_EQ(handler.answer(request)->resultCode, ResultCode::kRejected) << "no direction";
    request.entity.addIntAttribute("direction", 1);
    EXPECT_EQ(handler.answer(request)->resultCode, 0);
    EXPECT_TRUE(database.pcMappingsIn.empty());
}

TEST_F(DeviceRequestHandlerTest, CcMappingsAndEffectsAndAssignmentsAreRead) {
    // Control change mappings come from the controller, while effects and assignments come from
    // the database. The differing count of 2 helps to tell the sources apart.
    controller.ccMappings.resize(2);
    database.effects = {Effect(48012, "Fx", "F", "Delay", "d", "")};
    database.assignments = {AssignedSonocraft(1, 0, "a")};

    EXPECT_EQ(handler.answer(*newMidiCCMappingReadRequest())->result.size(), 2u);
    EXPECT_EQ(handler.answer(*makeEffectReadRequest())->result.size(), 1u);
    EXPECT_EQ(handler.answer(*newAssignedSonocraftReadRequest())->result.size(), 1u);

    // Unlike the mapping update, an effect read hands the database's own code through: 9 goes in
    // and 9 comes out.
    database.forceResult("readEffects", 9);
    EXPECT_EQ(handler.answer(*makeEffectReadRequest())->resultCode, 9);

    EffectUpdateRequest update(context);
    update.argument = {Effect(1, "New", "N", "Reverb", "r", "")};
    EXPECT_EQ(handler.answer(update)->resultCode, 0);
}

//==============================================================================
TEST_F(DeviceRequestHandlerTest, AssignmentsAreCheckedAndAppliedBeforeTheyAreStored) {
    addBoards();
    struct Case {
        const char* name;
        AssignedSonocraft assignment;
        bool deviceAccepts;
        int32_t expected;
    };
    // Boards count from 1 and slots from 0. With two boards, 0 and 3 are both out of range, and
    // slot 2 is one past the end of board 2, which has slots 0 and 1. Slot 2 does exist on board
    // 1, so the last case fails only because the device refuses it.
    const Case cases[] = {
        {"fits", AssignedSonocraft(2, 1, "x"), true, 0},
        {"board 0", AssignedSonocraft(0, 0, "x"), true, ResultCode::kFailure},
        {"board above count", AssignedSonocraft(3, 0, "x"), true, ResultCode::kFailure},
        {"slot at slot count", AssignedSonocraft(2, 2, "x"), true, ResultCode::kFailure},
        {"device refuses", AssignedSonocraft(1, 2, "x"), false, ResultCode::kFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.assignments.clear();
        controller.appliedAssignments.clear();
        controller.assignmentsAccepted = c.deviceAccepts;

        const auto response =
            handler.answer(*makeAssignedSonocraftUpdateRequest({AssignedSonocraft(1, 0, "ok"), c.assignment}));

        EXPECT_EQ(response->resultCode, c.expected);
        EXPECT_EQ(database.assignments.size(), c.expected == 0 ? 2u : 0u);
        EXPECT_EQ(controller.appliedAssignments.size(), c.expected == 0 ? 2u : 0u);
    }

    // Without readable board rows the range cannot be checked, so even board 1, slot 0 fails and
    // nothing is stored.
    database.boardRowsReadable = false;
    EXPECT_EQ(handler.answer(*makeSlotAssignmentRequest(1, 0, "x"))->resultCode, ResultCode::kFailure);
    EXPECT_TRUE(database.assignments.empty());
}

//==============================================================================
TEST_F(DeviceRequestHandlerTest, LiveReadWithoutSlotReadsAllPresets) {
    // The index is the slot number, and each result entry must carry it along with the preset.
    controller.livePresets[0] = LiveSonocraft("a", "A");
    controller.livePresets[1] = LiveSonocraft("b", "B");

    const auto response = handler.answer(*makeLiveSonocraftReadRequest());

    EXPECT_EQ(response->resultCode, 0);
    ASSERT_EQ(response->result.size(), 2u);
    EXPECT_EQ(response->result[1].slotNumber, 1);
    EXPECT_EQ(response->result[1].liveSonocraft.scId, "b");
}

TEST_F(DeviceRequestHandlerTest, LiveReadOfOneSlotNeedsTheLayerChainAndAKnownSlot) {
    LiveSonocraft live("a", "A");
    live.getOrCreateLayer(kLayer1).applyEffectSection(SonocraftEffectSection(1, {SonocraftParameter(1, 5)}));
    controller.livePresets[2] = live;

    // Slot 2 holds a preset, so this rejection comes from the missing child chain and not from the
    // slot.
    LiveSonocraftReadRequest bare(context);
    bare.entity.addIntAttribute("slotNumber", 2);
    EXPECT_EQ(handler.answer(bare)->resultCode, ResultCode::kUnsupportedDescriptorChild);

    // Attributes first: they land on the root while it has no children.
    auto request = std::make_shared<LiveSonocraftReadRequest>(context);
    // The order of the two attributes matters further down, where the last one is changed to
    // select another slot.
    request->entity.addIntAttribute("layer", 2).addIntAttribute("slotNumber", 2);
    request->entity.addChild("liveSonocraft").addChildToDeepest("LiveSonocraftLayer");

    const auto found = handler.answer(*request);
    EXPECT_EQ(found->resultCode, 0);
    ASSERT_EQ(found->result.size(), 1u);
    EXPECT_EQ(found->result.front().slotNumber, 2);
    // The stored preset does have layer 1, so its absence shows that the answer was cut down to
    // the requested layer.
    EXPECT_FALSE(found->result.front().liveSonocraft.hasLayer(kLayer1)) << "layer 2 was asked for";

    // The last attribute is slotNumber, so the request now names slot 5, which holds no live
    // preset, while the rest stays valid.
    request->entity.attributes.back().value = "5";
    EXPECT_EQ(handler.answer(*request)->resultCode, ResultCode::kNotFound);
}

TEST_F(DeviceRequestHandlerTest, LiveUpdateIsAppliedToAKnownSlot) {
    controller.livePresets[0] = LiveSonocraft("a", "A");

    EXPECT_EQ(handler.answer(*makeLiveSonocraftEffectSectionUpdateRequest(0, 1, SonocraftParameter(3, 9)))->resultCode,
              0);
    // Reads the value back from the controller's preset, because a result code of 0 alone would
    // not show that parameter 3 was set to 9.
    EXPECT_EQ(controller.livePresets[0].getLayer(kLayer1).findEffectSection(1)->findPresetParameter(3)->value, 9);
    // The same change aimed at slot 4, which has no live preset, must be reported as not found.
    EXPECT_EQ(handler.answer(*makeLiveSonocraftEffectSectionUpdateRequest(4, 1, SonocraftParameter(3, 9)))->resultCode,
              ResultCode::kNotFound);
}

}  // namespace
