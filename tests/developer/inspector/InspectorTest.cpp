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

    EXPECT_EQ(row.getContent()->getLineTexts()[0], "Number of unique known sonocrafts: -1");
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
    EXPECT_EQ(row.getContent()->getLineTexts()[0], "Number of unique known sonocrafts: -1");
}

TEST_F(InspectorTest, AFailedReadIsStillAnsweredInKind) {
    CommandComponent row(1003, "AssignedSonocraftRead", false, true, &context);
    row.receiveCommand(received(*fc::newAssignedSonocraftReadRequest()));
    // The pedal's board database has lost the table the read needs.
    ASSERT_TRUE(pedal.file.exec("PRAGMA foreign_keys = OFF; DROP TABLE scFxState;"));
    press(*row.getContent());
    EXPECT_EQ(events.getTypes(), std::vector<int>{events::ReceivedCommandProtocolMessage::kType});
    // Nothing counted from a failed read.
    EXPECT_EQ(row.getContent()->getLineTexts(),
              juce::StringArray({"Number of unique known sonocrafts: -1", "Number of unique unknown sonocrafts: -1"}));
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
// the pedal's answers that nobody pressed for included.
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
    } cases[] = {
        {5, fp::command::makeVersionRequest(), {"Protocol version: 1", "Datamodel ID: 1", "Datamodel version: 8"}},
        {33, fc::makeSonocraftReadRequest("30", false), {"Sonocraft id: 30"}},
        {1003,
         fc::newAssignedSonocraftReadRequest(),
         {"Number of unique known sonocrafts: 2", "Number of unique unknown sonocrafts: 1"}},
        {93, fc::makeSettingsReadValuesRequest("HardwareStatus"), {"HardwareStatus"}},
        {103, fc::makeMidiPCMappingReadRequest(1), {"inOut = 1 (in)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.responseId);
        CommandComponent row(c.responseId, getCommandDisplayName(c.responseId), false, true, &context);
        row.receiveCommand(answerOf(*c.request));
        EXPECT_EQ(row.getContent()->getLineTexts(), c.lines);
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
    EXPECT_EQ(remove.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: -1"}));
    remove.receiveCommand(received(*fc::makeSonocraftDeleteRequest("abc")));
    EXPECT_EQ(remove.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: abc"}));
    // Another id leaves it alone.
    remove.receiveCommand(received(fc::SonocraftReadRequest(fp::getProtocolContext())));
    EXPECT_EQ(remove.getContent()->getLineTexts(), juce::StringArray({"Sonocraft id: abc"}));

    CommandComponent board(64, "BoardUpdate", true, false, &context);
    board.receiveCommand(received(fc::BoardUpdateRequest(fp::getProtocolContext())));
    EXPECT_EQ(board.getContent()->getLineTexts(),
              juce::StringArray({"Boardnumber = -1", "slotNumber = -1", "sonocraftID = -1"}));

    CommandComponent update(104, "MidiPCMappingUpdate", true, false, &context);
    fc::MidiPCMappingUpdateRequest mapping(fp::getProtocolContext(),
                                           {framework::datamodel::MidiPCMapping(0, 3, 2, 17, 2)});
    update.receiveCommand(received(mapping));
    EXPECT_EQ(update.getContent()->getLineTexts(),
              juce::StringArray({"inOut = -1 (undefined)", "Board =  3", "Slot =  2", "pcValue =  17"}));

    CommandComponent pcDelete(106, "MidiPCMappingDelete", true, false, &context);
    pcDelete.receiveCommand(received(fc::MidiPCMappingDeleteRequest(fp::getProtocolContext())));
    EXPECT_EQ(pcDelete.getContent()->getLineTexts()[0], "inOut = -1 (undefined)");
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

TEST_F(InspectorTest, LiveUpdateViewTakesTheSingleModifierOfLayerOne) {
    using namespace framework::datamodel;
    CommandComponent row(1014, "LiveSonocraftUpdate", true, false, &context);
    views::AssignedLiveSonocraft live;
    SonocraftModifierSection section;
    section.id = 4;
    section.parameters.resize(2);
    live.liveSonocraft.layers[kLayer1].modifiers.push_back(section);
    row.receiveCommand(received(*fc::newLiveSonocraftUpdateRequest(live)));
    auto lines = row.getContent()->getLineTexts();
    EXPECT_EQ(lines[0], "Modifier id (index): 4");
    EXPECT_EQ(lines[1], "_potValue: 0");  // no potmeter value: unchanged
    EXPECT_EQ(lines[2], "Parameter id (curve index): -1");

    auto& parameters = live.liveSonocraft.layers[kLayer1].modifiers.front().parameters;
    parameters.resize(1);
    parameters[0].id = 2;
    parameters[0].active = true;
    parameters[0].effectId = 9;
    parameters[0].parameterId = 3;
    parameters[0].curvepoints = {1, 2, 3, 4, 5};
    live.liveSonocraft.layers[kLayer1].modifiers.front().potmeterValue.set(0xFFFFFFFFu);
    row.receiveCommand(received(*fc::newLiveSonocraftUpdateRequest(live)));
    lines = row.getContent()->getLineTexts();
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[1], "_potValue: 4294967295");
    EXPECT_EQ(lines[3], "_active: true");
    EXPECT_EQ(lines[11], "Curvepoint value: 5");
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
