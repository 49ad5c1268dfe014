#include "events/ApplicationMessages.h"
#include "developer/inspector/CommandProtocolDebugger.h"
#include "developer/inspector/CommandViews.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/handler/DeviceRequestHandler.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "pedal/RecordingEventSink.h"
#include "support/commands/CommandBytes.h"
#include "simulation/SimulatedPedalboard.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace developer::inspector;
namespace fc = framework::commands;
namespace fp = framework::commandProtocol;
using Bytes = CommandComponent::Bytes;

// Bytes as they arrive from the application: a copy of what it wrote.
Bytes received(const fp::CommandProtocolBase& command) {
    return support::commands::receivedBuffer(support::commands::writtenBytes(*command.serializeToBuffer()));
}

// The row of that id among the component's descendants.
CommandComponent* rowShowing(juce::Component& parent, int commandId) {
    for (auto* child : parent.getChildren()) {
        if (auto* row = dynamic_cast<CommandComponent*>(child); row != nullptr && row->getCommandId() == commandId)
            return row;
        if (auto* row = rowShowing(*child, commandId))
            return row;
    }
    return nullptr;
}

// The first scrolled view among the component's descendants.
juce::Viewport* findViewport(juce::Component& parent) {
    for (auto* child : parent.getChildren()) {
        if (auto* viewport = dynamic_cast<juce::Viewport*>(child))
            return viewport;
        if (auto* viewport = findViewport(*child))
            return viewport;
    }
    return nullptr;
}

class InspectorTest : public ::testing::Test {
protected:
    InspectorTest() {
        context.dispatcher = std::make_shared<fp::CommandRequestDispatcher>(device, pedal.handler);
        context.messageListener = &events;
    }

    static void press(juce::Component& view) {
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, &view, &view, juce::Time(), {}, juce::Time(), 1, false);
        view.mouseDown(event);
    }

    // The pedal's answer to the request, as it arrives.
    Bytes answerOf(const fp::CommandProtocolBase& request) {
        const auto answer = context.dispatcher->dispatch(*request.serializeToBuffer());
        return answer != nullptr ? received(*answer) : nullptr;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    fp::ContextPtr device = std::make_shared<fp::ContextObj>();
    // A new pedalboard answers the requests from its own board database.
    simulation::SimulatedPedalboard pedal;
    support::pedal::RecordingEventSink events;
    CommandProtocolDebuggerContext context;
};

}  // namespace

TEST_F(InspectorTest, AnsweringAHeldAssignedReadDeliversOneReceivedCommandWithCounts) {
    CommandComponent row(1003, "AssignedSonocraftRead", false, true, &context);
    press(*row.getContent());  // nothing held: nothing happens
    EXPECT_TRUE(events.getTypes().empty());

    // Every board holds preset 30 in slot 0, 10 in slot 1 and the empty 2
    // elsewhere; the application knows 2, 30 and one the pedal does not hold.
    ASSERT_TRUE(
        pedal.file.exec("UPDATE scFxState SET fk_scId = CASE slot WHEN 0 THEN '30' WHEN 1 THEN '10' ELSE '2' END"));
    context.isKnownSonocraft = [](const juce::String& id) { return juce::StringArray{"2", "30", "99"}.contains(id); };

    EXPECT_EQ(row.getContent()->getLineTexts()[0], "Number of unique known sonocrafts: ");
    row.receiveCommand(received(*fc::newAssignedSonocraftReadRequest()));
    EXPECT_TRUE(row.getLed().isRed());
    press(*row.getContent());
    EXPECT_EQ(row.getContent()->getLineTexts(),
              juce::StringArray({"Number of unique known sonocrafts: 2", "Number of unique unknown sonocrafts: 1"}));
    ASSERT_EQ(events.getTypes(), std::vector<int>{events::ReceivedCommandProtocolMessage::kType});
    const auto entry = events.getEntries().front();
    EXPECT_FALSE(entry.posted);

    row.setBounds(0, 0, 600, 150);
    const auto image = uitest::render(row, juce::Colours::black);
    EXPECT_TRUE(uitest::writeArtifact(image, "inspector-1003-answered.png"));

    // Answering again runs the dispatcher again on the same request.
    press(*row.getContent());
    EXPECT_EQ(events.getTypes().size(), 2u);
}

// Answers an assigned-preset read with a response that carries another id.
class MislabellingHandler : public fp::DeviceRequestHandler {
public:
    using DeviceRequestHandler::DeviceRequestHandler;
    Answer<fc::AssignedSonocraftReadResponse> answer(const fc::AssignedSonocraftReadRequest& request) override {
        auto response = DeviceRequestHandler::answer(request);
        if (response != nullptr)
            response->commandId = 1005;
        return response;
    }
    using DeviceRequestHandler::answer;
};

TEST_F(InspectorTest, AnAnswerWithAnotherIdIsDropped) {
    MislabellingHandler mislabelling{pedal.store, pedal.store, pedal.controller};
    context.dispatcher = std::make_shared<fp::CommandRequestDispatcher>(device, mislabelling);
    CommandComponent row(1003, "AssignedSonocraftRead", false, true, &context);
    row.receiveCommand(received(*fc::newAssignedSonocraftReadRequest()));
    press(*row.getContent());
    EXPECT_TRUE(events.getTypes().empty());
    EXPECT_EQ(row.getContent()->getLineTexts()[0], "Number of unique known sonocrafts: ");
}

TEST_F(InspectorTest, AFailedReadIsStillAnsweredInKind) {
    CommandComponent row(1003, "AssignedSonocraftRead", false, true, &context);
    row.receiveCommand(received(*fc::newAssignedSonocraftReadRequest()));
    press(*row.getContent());
    ASSERT_EQ(row.getContent()->getLineTexts()[0], "Number of unique known sonocrafts: 0");
    events.clear();
    // The pedal's board database has lost the table the read needs.
    ASSERT_TRUE(pedal.file.exec("PRAGMA foreign_keys = OFF; DROP TABLE scFxState;"));
    press(*row.getContent());
    EXPECT_EQ(events.getTypes(), std::vector<int>{events::ReceivedCommandProtocolMessage::kType});
    // Nothing counted from a failed read, nor kept from the earlier one.
    EXPECT_EQ(row.getContent()->getLineTexts(),
              juce::StringArray({"Number of unique known sonocrafts: ", "Number of unique unknown sonocrafts: "}));
}

TEST_F(InspectorTest, HeaderTextsLampAndHeldRequests) {
    CommandComponent own(1002, "AssignedSonocraftRead", true, false, &context);
    EXPECT_EQ(own.getHeaderLines()[6], "resultCode: -100");
    auto request = fc::newAssignedSonocraftReadRequest();
    request->fragmentsInSequence = 0;
    request->sequenceId = 0;
    own.receiveCommand(received(*request));
    EXPECT_TRUE(own.getLed().isGreen());
    EXPECT_EQ(own.getPendingRequest(), nullptr);
    // Not split: no fragment is still needed, never an unsigned wrap of -1.
    EXPECT_EQ(own.getHeaderLines()[4], "fragmentsStillNeeded: 0");
    struct Fragments {
        uint32_t inSequence, sequenceId;
        const char* stillNeeded;
    };
    for (const auto& f : {Fragments{3, 0, "2"}, Fragments{3, 2, "0"}, Fragments{2, 5, "0"}}) {
        request->fragmentsInSequence = f.inSequence;
        request->sequenceId = f.sequenceId;
        own.receiveCommand(received(*request));
        EXPECT_EQ(own.getHeaderLines()[4], juce::String("fragmentsStillNeeded: ") + f.stillNeeded) << f.inSequence;
    }

    CommandComponent noHold(1003, "AssignedSonocraftRead", false, false, &context);
    noHold.receiveCommand(received(*request));
    EXPECT_FALSE(noHold.getLed().isRed());
    EXPECT_EQ(noHold.getLed().getCountdown(), Led::kDurationMs / Led::kIntervalMs);
    EXPECT_EQ(noHold.getPendingRequest(), nullptr);
    for (int i = 0; i < 38; ++i)
        noHold.getLed().step();
    EXPECT_EQ(noHold.getLed().getCountdown(), 0);

    CommandComponent none(62, "BoardRead", false, true, &context);
    EXPECT_EQ(none.getContent(), nullptr);
}

// A row scrolled out of sight and back still shows what it showed: the
// version answer at the top of the column and a preset read below the fold.
TEST_F(InspectorTest, RowsKeepWhatTheyShowWhenScrolledAwayAndBack) {
    CommandProtocolDebugger debugger;
    debugger.setBounds(0, 0, 1230, 500);
    debugger.showCommand(answerOf(*fp::command::makeVersionRequest()));
    debugger.showCommand(received(*fc::makeSonocraftReadRequest("30", false)));
    const auto linesOf = [](juce::Component& list, int commandId) {
        const auto* row = rowShowing(list, commandId);
        return row != nullptr ? row->getContent()->getLineTexts() : juce::StringArray{"no row"};
    };
    const juce::StringArray version{"Protocol version: 1", "Datamodel ID: 1", "Datamodel version: 8"};
    const juce::StringArray read{"Sonocraft id: 30"};
    for (auto* list : {&debugger.getLeftList(), &debugger.getRightList()}) {
        auto* viewport = findViewport(*list);
        ASSERT_NE(viewport, nullptr);
        viewport->setViewPosition(0, 1 << 20);
        viewport->setViewPosition(0, 0);
    }
    EXPECT_EQ(linesOf(debugger.getRightList(), 5), version);
    EXPECT_EQ(linesOf(debugger.getLeftList(), 32), read);
}

// Each response view with lines shows what the answers passing its row carry,
// the pedal's answers that nobody pressed for included; a later answer that
// carries none of it shows nothing of the earlier one.
TEST_F(InspectorTest, ResponseViewsShowTheAnswersThatPass) {
    // Presets 30, 10 and the empty 2 are assigned; one inbound program change is mapped.
    ASSERT_TRUE(
        pedal.file.exec("UPDATE scFxState SET fk_scId = CASE slot WHEN 0 THEN '30' WHEN 1 THEN '10' ELSE '2' END"));
    context.isKnownSonocraft = [](const juce::String& id) { return id == "2" || id == "30"; };
    ASSERT_NE(answerOf(fc::MidiPCMappingUpdateRequest(fp::getProtocolContext(),
                                                      {framework::datamodel::MidiPCMapping(0, 1, 0, 17, 1)})),
              nullptr);
    const struct {
        int responseId;
        fp::CommandProtocolBase::Ptr request;
        juce::StringArray lines;
        fp::CommandProtocolBase::Ptr laterRequest = nullptr;
        juce::StringArray laterLines = {};
    } cases[] = {
        {5, fp::command::makeVersionRequest(), {"Protocol version: 1", "Datamodel ID: 1", "Datamodel version: 8"}},
        {33,
         fc::makeSonocraftReadRequest("30", false),
         {"Sonocraft id: 30"},
         fc::makeSonocraftReadRequest("not on the pedal", false),
         {"Sonocraft id: "}},
        {1003,
         fc::newAssignedSonocraftReadRequest(),
         {"Number of unique known sonocrafts: 2", "Number of unique unknown sonocrafts: 1"}},
        {93, fc::makeSettingsReadValuesRequest("HardwareStatus"), {"HardwareStatus"}},
        // No outbound mapping: no direction.
        {103,
         fc::makeMidiPCMappingReadRequest(1),
         {"inOut = 1 (in)"},
         fc::makeMidiPCMappingReadRequest(0),
         {"inOut = -1 (undefined)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.responseId);
        CommandComponent row(c.responseId, getCommandDisplayName(c.responseId), false, true, &context);
        row.receiveCommand(answerOf(*c.request));
        EXPECT_EQ(row.getContent()->getLineTexts(), c.lines);
        if (c.laterRequest != nullptr) {
            row.receiveCommand(answerOf(*c.laterRequest));
            EXPECT_EQ(row.getContent()->getLineTexts(), c.laterLines);
        }
        EXPECT_TRUE(events.getTypes().empty()) << "a passing answer is not delivered again";
    }
}

// A command is read in the layout it came in: a live update of a pedal that
// speaks an older one, whose live preset has no update type, shows its
// modifier as sent.
TEST_F(InspectorTest, ACommandIsReadInTheLayoutItCameIn) {
    using namespace framework::datamodel;
    const auto older = std::make_shared<fp::ContextObj>();
    older->protocolVersion = 7;
    views::AssignedLiveSonocraft live;
    SonocraftModifierSection section;
    section.id = 4;
    live.liveSonocraft.layers[kLayer1].modifiers.push_back(section);
    const auto sent = fc::LiveSonocraftUpdateRequest(older, live).serializeToBuffer();
    const auto bytes = support::commands::receivedBuffer(support::commands::writtenBytes(*sent));
    bytes->setProtocolVersion(7);
    CommandComponent row(1014, "LiveSonocraftUpdate", true, false, &context);
    row.receiveCommand(bytes);
    EXPECT_EQ(row.getContent()->getLineTexts()[0], "Modifier id (index): 4");
}

TEST_F(InspectorTest, EveryViewRendersARecordedRequestAndResponse) {
    const auto ids = getInspectedCommandIds();
    ASSERT_EQ(ids.size(), 38);
    // Requests whose empty body a new pedalboard answers with nothing the view
    // shows: the version view waits for a product, a preset read needs exactly
    // one preset, and the pedal has no program or control-change mappings.
    const std::set<int> unanswered{4, 32, 102, 112};
    for (int i = 0; i < ids.size(); i += 2) {
        const int requestId = ids[i];
        // A recorded request of the pair's id, header and an empty body.
        fp::command::EventRequest recorded(fp::getProtocolContext(), 0);
        recorded.commandId = requestId;
        const auto bytes = received(recorded);

        CommandComponent request(requestId, getCommandDisplayName(requestId), true, false, &context);
        CommandComponent response(requestId + 1, getCommandDisplayName(requestId), false, true, &context);
        ASSERT_NE(request.getContent(), nullptr) << requestId;
        ASSERT_NE(response.getContent(), nullptr) << requestId;
        // Before any command no view shows a number, as none was carried; the
        // direction's line names its own absence.
        for (const auto* row : {&request, &response})
            for (const auto& line : row->getContent()->getLineTexts())
                EXPECT_TRUE(line.startsWith("inOut = -1 ") || !line.containsAnyOf("0123456789")) << line;
        request.receiveCommand(bytes);
        response.receiveCommand(bytes);
        EXPECT_EQ(response.getPendingRequest(), bytes) << requestId;
        events.clear();
        press(*response.getContent());
        EXPECT_EQ(events.getTypes().size(), unanswered.count(requestId) != 0 ? 0u : 1u) << requestId;

        juce::Component pair;
        pair.setBounds(0, 0, 600, 300);
        request.setBounds(0, 0, 600, 150);
        response.setBounds(0, 150, 600, 150);
        pair.addAndMakeVisible(request);
        pair.addAndMakeVisible(response);
        EXPECT_TRUE(uitest::writeArtifact(
            uitest::render(pair, juce::Colours::black),
            "inspector-view-" + juce::String(requestId) + "-" + juce::String(requestId + 1) + ".png"))
            << requestId;
    }
}

TEST_F(InspectorTest, FrameLaysOutTwoColumns) {
    CommandProtocolDebugger debugger;
    debugger.setBounds(0, 0, 1230, 800);
    EXPECT_EQ(debugger.getLeftList().getBounds(), juce::Rectangle<int>(10, 20, 600, 770));
    EXPECT_EQ(debugger.getRightList().getBounds(), juce::Rectangle<int>(620, 20, 600, 770));
    EXPECT_EQ(debugger.getLeftList().getNumRows(), 19);
    debugger.showCommand(received(*fc::newAssignedSonocraftReadRequest()));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(debugger, juce::Colours::black), "inspector-frame.png"));
}

TEST_F(InspectorTest, RequestViewsShowWhatTheirRequestCarried) {
    // A read and a delete name their preset in the descriptor, where the pedal looks.
    CommandComponent read(32, "SonocraftRead", true, false, &context);
    read.receiveCommand(received(*fc::makeSonocraftReadRequest("30", true)));
    EXPECT_EQ(read.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: 30"}));
    read.receiveCommand(received(fc::SonocraftReadRequest(fp::getProtocolContext())));
    EXPECT_EQ(read.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: "}));

    CommandComponent remove(36, "SonocraftDelete", true, false, &context);
    EXPECT_EQ(remove.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: "}));
    remove.receiveCommand(received(*fc::makeSonocraftDeleteRequest("abc")));
    EXPECT_EQ(remove.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: abc"}));
    // Another id leaves it alone.
    remove.receiveCommand(received(fc::SonocraftReadRequest(fp::getProtocolContext())));
    EXPECT_EQ(remove.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: abc"}));

    // A board update of one slot; then one without a slot, which shows none of it.
    CommandComponent board(64, "BoardUpdate", true, false, &context);
    fc::BoardUpdateRequest oneSlot(fp::getProtocolContext());
    oneSlot.entity.addAttribute("number", "3").addChild("slot").addAttribute("number", "1");
    oneSlot.entity.addWriteField("scId");
    oneSlot.argument.resize(1);
    oneSlot.argument.front().slots.resize(1);
    oneSlot.argument.front().slots.front().scId = "30";
    const juce::StringArray noBoard{"Boardnumber = ", "slotNumber = ", "sonocraftID = "};
    EXPECT_EQ(board.getContent()->getLineTexts(), noBoard);
    board.receiveCommand(received(oneSlot));
    EXPECT_EQ(board.getContent()->getLineTexts(),
              juce::StringArray({"Boardnumber = 3", "slotNumber = 1", "sonocraftID = 30"}));
    board.receiveCommand(received(fc::BoardUpdateRequest(fp::getProtocolContext())));
    EXPECT_EQ(board.getContent()->getLineTexts(), noBoard);

    // Program-change mappings: an update carries one mapping whole, a delete
    // names an inbound one by its program number and an outbound one by its
    // board and slot; each shows nothing of the one before.
    using framework::datamodel::MidiPCMapping;
    const auto deleteOf = [](const char* direction, const char* key, const char* value) {
        fc::MidiPCMappingDeleteRequest request(fp::getProtocolContext());
        if (direction != nullptr)
            request.entity.addAttribute("direction", direction);
        if (key != nullptr)
            request.entity.addAttribute(key, value);
        return received(request);
    };
    const struct {
        int rowId;
        Bytes request;
        juce::StringArray lines;
    } mappings[] = {
        {104,
         received(fc::MidiPCMappingUpdateRequest(fp::getProtocolContext(), {MidiPCMapping(0, 3, 2, 17, 0)})),
         {"inOut = 0 (out)", "Board =  3", "Slot =  2", "pcValue =  17"}},
        {104,
         received(fc::MidiPCMappingUpdateRequest(fp::getProtocolContext(), {MidiPCMapping(0, 4, 1, 9, 2)})),
         {"inOut = -1 (undefined)", "Board =  4", "Slot =  1", "pcValue =  9"}},
        {104,
         received(fc::MidiPCMappingUpdateRequest(fp::getProtocolContext(), {})),
         {"inOut = -1 (undefined)", "Board =  ", "Slot =  ", "pcValue =  "}},
        {106, deleteOf("1", "pcvalue", "12"), {"inOut = 1 (in)", "Board =  ", "Slot =  ", "pcValue =  12"}},
        {106, deleteOf("0", "board", "5"), {"inOut = 0 (out)", "Board =  5", "Slot =  ", "pcValue =  "}},
        {106, deleteOf(nullptr, nullptr, nullptr), {"inOut = -1 (undefined)", "Board =  ", "Slot =  ", "pcValue =  "}},
    };
    CommandComponent pcUpdate(104, "MidiPCMappingUpdate", true, false, &context);
    CommandComponent pcDelete(106, "MidiPCMappingDelete", true, false, &context);
    for (const auto& m : mappings) {
        auto& row = m.rowId == 104 ? pcUpdate : pcDelete;
        row.receiveCommand(m.request);
        EXPECT_EQ(row.getContent()->getLineTexts(), m.lines) << m.lines.joinIntoString(", ");
    }
}

// Answers a preset read with the preset found and a second one beside it.
class DoublingHandler : public fp::DeviceRequestHandler {
public:
    using DeviceRequestHandler::DeviceRequestHandler;
    Answer<fc::SonocraftReadResponse> answer(const fc::SonocraftReadRequest& request) override {
        auto response = DeviceRequestHandler::answer(request);
        if (response != nullptr && !response->result.empty()) {
            response->result.push_back(response->result.front());
            response->result.back().scId = "other";
        }
        return response;
    }
    using DeviceRequestHandler::answer;
};

TEST_F(InspectorTest, ReadAnswersAreDeliveredOnlyWhenTheyHoldWhatTheViewNeeds) {
    // A read naming no preset finds none, and a new pedalboard has no
    // control-change mappings: nothing to deliver.
    CommandComponent presetRead(33, "SonocraftRead", false, true, &context);
    presetRead.receiveCommand(received(fc::SonocraftReadRequest(fp::getProtocolContext())));
    press(*presetRead.getContent());
    EXPECT_TRUE(events.getTypes().empty());
    EXPECT_EQ(presetRead.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: "}));

    CommandComponent ccRead(113, "MidiCCMappingRead", false, true, &context);
    ccRead.receiveCommand(received(fc::MidiCCMappingReadRequest(fp::getProtocolContext())));
    press(*ccRead.getContent());
    EXPECT_TRUE(events.getTypes().empty());

    // A read of one stored preset holds exactly one: delivered, and shown.
    presetRead.receiveCommand(received(*fc::makeSonocraftReadRequest("30", false)));
    press(*presetRead.getContent());
    EXPECT_EQ(events.getTypes(), std::vector<int>{events::ReceivedCommandProtocolMessage::kType});
    EXPECT_EQ(presetRead.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: 30"}));

    // Two presets: not exactly one, kept back, and the line stays.
    events.clear();
    DoublingHandler doubling{pedal.store, pedal.store, pedal.controller};
    context.dispatcher = std::make_shared<fp::CommandRequestDispatcher>(device, doubling);
    press(*presetRead.getContent());
    EXPECT_TRUE(events.getTypes().empty());
    EXPECT_EQ(presetRead.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: 30"}));
}

// The live-preset update row shows what each update changes in layer 1: a
// modifier row whole, the one effect parameter of a knob edit, what the
// application's own updates carry, and nothing for a whole preset; each
// update shows nothing of the one before.
TEST_F(InspectorTest, LiveUpdateViewShowsWhatEachUpdateChanges) {
    using namespace framework::datamodel;
    // A whole preset, as a load sends it: two effect sections.
    views::AssignedLiveSonocraft wholePreset;
    auto& layer = wholePreset.liveSonocraft.getOrCreateLayer(kLayer1);
    layer.setEffectParameterValues(0, {10, 11});
    layer.setEffectParameterValues(1, {12});
    // A modifier with its potmeter and two steered parameters.
    SonocraftModifierSection twoRows(4, {SonocraftModifiableParameter(0), SonocraftModifiableParameter(1)});
    twoRows.potmeterValue.set(0xFFFFFFFFu);
    views::AssignedLiveSonocraft turnedModifier;
    turnedModifier.liveSonocraft.getOrCreateLayer(kLayer1).modifiers.push_back(twoRows);
    // A modifier row whole, with its value.
    SonocraftModifiableParameter row2(2, 9, 3, {1, 2, 3, 4, 5});
    row2.parameterValue = {7, 8};
    views::AssignedLiveSonocraft modifierRow;
    modifierRow.liveSonocraft.getOrCreateLayer(kLayer1).modifiers.push_back(SonocraftModifierSection(4, {row2}));
    // A section of two parameters, as another peer may send it.
    views::AssignedLiveSonocraft twoParameters;
    twoParameters.liveSonocraft.getOrCreateLayer(kLayer1).effects.push_back(
        SonocraftEffectSection(3, {{0, 1}, {1, 2}}));

    const juce::StringArray nothing{
        "Modifier id (index): ", "_potValue: ",      "Parameter id (curve index): ", "_active: ", "_effectId: ",
        "_parameterId: ",        "_parameterValue: "};
    const struct {
        const char* name;
        fp::CommandProtocolBase::Ptr update;
        juce::StringArray lines;
    } updates[] = {
        {"modifier row",
         fc::newLiveSonocraftUpdateRequest(modifierRow),
         {"Modifier id (index): 4", "_potValue: ", "Parameter id (curve index): 2", "_active: true", "_effectId: 9",
          "_parameterId: 3", "_parameterValue: 7", "Curvepoint value: 1", "Curvepoint value: 2", "Curvepoint value: 3",
          "Curvepoint value: 4", "Curvepoint value: 5"}},
        {"knob edit",
         fc::makeLiveSonocraftEffectSectionUpdateRequest(0, 2, SonocraftParameter(5, 1234)),
         {"Modifier id (index): ", "_potValue: ", "Parameter id (curve index): ", "_active: ", "_effectId: 2",
          "_parameterId: 5", "_parameterValue: 1234"}},
        {"unassigned modifier row",
         fc::makeLiveSonocraftModifierSectionUpdateRequest(1, 0, SonocraftModifiableParameter(1)),
         {"Modifier id (index): 0", "_potValue: ", "Parameter id (curve index): 1", "_active: false", "_effectId: -1",
          "_parameterId: -1", "_parameterValue: -1", "Curvepoint value: 0", "Curvepoint value: 0",
          "Curvepoint value: 0", "Curvepoint value: 0", "Curvepoint value: 0"}},
        {"turned modifier",
         fc::newLiveSonocraftUpdateRequest(turnedModifier),
         {"Modifier id (index): 4", "_potValue: 4294967295",
          "Parameter id (curve index): ", "_active: ", "_effectId: ", "_parameterId: ", "_parameterValue: "}},
        {"two parameters",
         fc::newLiveSonocraftUpdateRequest(twoParameters),
         {"Modifier id (index): ", "_potValue: ", "Parameter id (curve index): ", "_active: ", "_effectId: 3",
          "_parameterId: ", "_parameterValue: "}},
        {"whole preset", fc::newLiveSonocraftUpdateRequest(wholePreset), nothing},
    };
    CommandComponent row(1014, "LiveSonocraftUpdate", true, false, &context);
    EXPECT_EQ(row.getContent()->getLineTexts(), nothing);
    for (const auto& u : updates) {
        SCOPED_TRACE(u.name);
        row.receiveCommand(received(*u.update));
        EXPECT_EQ(row.getContent()->getLineTexts(), u.lines) << row.getContent()->getLineTexts().joinIntoString(", ");
    }
}

TEST_F(InspectorTest, VersionViewAnswersOnlyOnceAProductIsChosen) {
    CommandComponent row(5, "Version", false, true, &context);
    row.receiveCommand(received(*fp::command::makeVersionRequest()));
    press(*row.getContent());
    EXPECT_TRUE(events.getTypes().empty());

    auto* selector = dynamic_cast<juce::ComboBox*>(row.getContent()->getChildComponent(0));
    ASSERT_NE(selector, nullptr);
    ASSERT_GT(selector->getNumItems(), 0);
    for (int i = 0; i < selector->getNumItems(); ++i)
        EXPECT_TRUE(selector->getItemText(i).contains(" 0x")) << selector->getItemText(i);
    selector->setSelectedItemIndex(0, juce::sendNotificationSync);
    const juce::String chosen = selector->getItemText(0).fromFirstOccurrenceOf("0x", false, false);
    EXPECT_EQ(context.midiId, static_cast<uint16_t>(chosen.getIntValue()));

    press(*row.getContent());
    EXPECT_EQ(events.getTypes(), std::vector<int>{events::ReceivedCommandProtocolMessage::kType});
    EXPECT_TRUE(row.getContent()->getLineTexts()[0].startsWith("Protocol version: "));
}
