#include "developer/inspector/CommandViews.h"

#include "app/events/ApplicationMessages.h"
#include "developer/inspector/CommandComponent.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commandProtocol/EventResponse.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "framework/commands/CRUDCommands.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace developer::inspector {

namespace {

namespace fc = framework::commands;
namespace fp = framework::commandProtocol;
using Bytes = CommandSpecificContentComponent::Bytes;

// Shows nothing beyond the row's header.
class RequestView : public CommandSpecificContentComponent {
public:
    using CommandSpecificContentComponent::CommandSpecificContentComponent;
    void showCommand(Bytes) override {}
    void resized() override {}
};

// A press answers the row's held request as the played device would and hands
// the answer to the application as a received command.
template <typename Request, typename Response>
class ResponseView : public CommandSpecificContentComponent {
public:
    using CommandSpecificContentComponent::CommandSpecificContentComponent;

    void showCommand(Bytes) override {}
    void resized() override {}
    void mouseDown(const juce::MouseEvent&) override { answer(); }

protected:
    // Looks at the decoded answer before it is delivered; false keeps it back.
    virtual bool inspectAnswer(Response&) { return true; }

private:
    void answer() {
        const Bytes pending = owner->getPendingRequest();
        if (pending == nullptr || context->dispatcher == nullptr)
            return;
        const auto& protocol = fp::getProtocolContext();
        const Request request(protocol, *pending);
        const auto requestBytes = request.serializeToBuffer();
        const auto reply = context->dispatcher->dispatch(*requestBytes);
        if (reply == nullptr)
            return;
        const auto replyBytes = reply->serializeToBuffer();
        const fp::command::CommandHeader header(protocol, *replyBytes);
        if (header.commandId != Response::kCommandId)
            return;
        Response response(protocol, *replyBytes);
        if (!inspectAnswer(response))
            return;
        const app::ReceivedCommandProtocolMessage message(response.serializeToBuffer());
        if (context->messageListener != nullptr)
            context->messageListener->handleEvent(message);
        repaint();
    }
};

// Counts how many distinct assigned presets of the answer the played device knows.
class AssignedSonocraftReadResponseComponent
    : public ResponseView<fc::AssignedSonocraftReadRequest, fc::AssignedSonocraftReadResponse> {
public:
    using ResponseView::ResponseView;

    juce::StringArray getLines() const override {
        return {"Number of unique known sonocrafts: " + juce::String(knownCount),
                "Number of unique unknown sonocrafts: " + juce::String(unknownCount)};
    }

    void paint(juce::Graphics& g) override {
        CommandSpecificContentComponent::paint(g);
        const auto lines = getLines();
        drawLine(g, lines[0], 3);
        drawLine(g, lines[1], 12);
    }

private:
    bool inspectAnswer(fc::AssignedSonocraftReadResponse& response) override {
        knownCount = 0;
        unknownCount = 0;
        const juce::StringArray known = context->knownSonocraftIds;
        std::set<std::string> ids;
        for (const auto& assigned : response.result)
            ids.insert(assigned.sonocraftId);
        for (const auto& id : ids)
            ++(known.contains(juce::String(id), false) ? knownCount : unknownCount);
        return true;
    }

    int knownCount = -1;
    int unknownCount = -1;
};

struct ViewPair {
    int requestId;
    const char* displayName;
    std::function<std::unique_ptr<CommandSpecificContentComponent>(CommandComponent*, CommandProtocolDebuggerContext*)>
        makeResponse;
};

template <typename View>
std::function<std::unique_ptr<CommandSpecificContentComponent>(CommandComponent*, CommandProtocolDebuggerContext*)>
make() {
    return [](CommandComponent* owner, CommandProtocolDebuggerContext* context) {
        return std::make_unique<View>(owner, context);
    };
}

const std::vector<ViewPair>& viewTable() {
    static const std::vector<ViewPair> table{
        {4, "Version", make<ResponseView<fp::command::VersionRequest, fp::command::VersionResponse>>()},
        {6, "Event", make<ResponseView<fp::command::EventRequest, fp::command::EventResponse>>()},
        {30, "SonocraftCreate", make<ResponseView<fc::SonocraftCreateRequest, fc::SonocraftCreateResponse>>()},
        {32, "SonocraftRead", make<ResponseView<fc::SonocraftReadRequest, fc::SonocraftReadResponse>>()},
        {34, "SonocraftUpdate", make<ResponseView<fc::SonocraftUpdateRequest, fc::SonocraftUpdateResponse>>()},
        {36, "SonocraftDelete", make<ResponseView<fc::SonocraftDeleteRequest, fc::SonocraftDeleteResponse>>()},
        {52, "EffectRead", make<ResponseView<fc::EffectReadRequest, fc::EffectReadResponse>>()},
        {54, "EffectUpdate", make<ResponseView<fc::EffectUpdateRequest, fc::EffectUpdateResponse>>()},
        {64, "BoardUpdate", make<ResponseView<fc::BoardUpdateRequest, fc::BoardUpdateResponse>>()},
        {92, "SettingsRead", make<ResponseView<fc::SettingsReadRequest, fc::SettingsReadResponse>>()},
        {94, "SettingsUpdate", make<ResponseView<fc::SettingsUpdateRequest, fc::SettingsUpdateResponse>>()},
        {102, "MidiPCMappingRead", make<ResponseView<fc::MidiPCMappingReadRequest, fc::MidiPCMappingReadResponse>>()},
        {104, "MidiPCMappingUpdate",
         make<ResponseView<fc::MidiPCMappingUpdateRequest, fc::MidiPCMappingUpdateResponse>>()},
        {106, "MidiPCMappingDelete",
         make<ResponseView<fc::MidiPCMappingDeleteRequest, fc::MidiPCMappingDeleteResponse>>()},
        {112, "MidiCCMappingRead", make<ResponseView<fc::MidiCCMappingReadRequest, fc::MidiCCMappingReadResponse>>()},
        {1002, "AssignedSonocraftRead", make<AssignedSonocraftReadResponseComponent>()},
        {1004, "AssignedSonocraftUpdate",
         make<ResponseView<fc::AssignedSonocraftUpdateRequest, fc::AssignedSonocraftUpdateResponse>>()},
        {1012, "LiveSonocraftRead", make<ResponseView<fc::LiveSonocraftReadRequest, fc::LiveSonocraftReadResponse>>()},
        {1014, "LiveSonocraftUpdate",
         make<ResponseView<fc::LiveSonocraftUpdateRequest, fc::LiveSonocraftUpdateResponse>>()},
    };
    return table;
}

const ViewPair* findPair(int commandId) {
    const int requestId = commandId - (commandId % 2 != 0 ? 1 : 0);
    for (const auto& pair : viewTable())
        if (pair.requestId == requestId)
            return &pair;
    return nullptr;
}

}  // namespace

std::unique_ptr<CommandSpecificContentComponent> createCommandView(int commandId, CommandComponent* owner,
                                                                   CommandProtocolDebuggerContext* context) {
    const auto* pair = commandId > 0 ? findPair(commandId) : nullptr;
    if (pair == nullptr)
        return nullptr;
    if (commandId == pair->requestId)
        return std::make_unique<RequestView>(owner, context);
    return pair->makeResponse(owner, context);
}

juce::String getCommandDisplayName(int commandId) {
    const auto* pair = commandId > 0 ? findPair(commandId) : nullptr;
    return pair != nullptr ? juce::String(pair->displayName) : juce::String();
}

juce::Array<int> getInspectedCommandIds() {
    juce::Array<int> ids;
    for (const auto& pair : viewTable()) {
        ids.add(pair.requestId);
        ids.add(pair.requestId + 1);
    }
    return ids;
}

}  // namespace developer::inspector
