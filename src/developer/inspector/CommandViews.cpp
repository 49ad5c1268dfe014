#include "developer/inspector/CommandViews.h"

#include "events/ApplicationMessages.h"
#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"
#include "developer/inspector/CommandComponent.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commandProtocol/EventResponse.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/commands/CRUDCommands.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

namespace developer::inspector {

namespace {

namespace fc = framework::commands;
namespace fp = framework::commandProtocol;
using Bytes = CommandSpecificContentComponent::Bytes;

// The descriptor attribute by which a read or a delete names its preset.
const char* const kSonocraftIdKey = "scId";

// A value as a line shows it: nothing after the label when the command did
// not carry it, never a stand-in number.
template <typename T>
juce::String shown(const std::optional<T>& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value.has_value() ? juce::String(*value ? "true" : "false") : juce::String();
    else
        return value.has_value() ? juce::String(*value) : juce::String();
}

// The number an attribute of the descriptor carries; nothing when it carries
// none (missing, or flagged as absent).
std::optional<int32_t> attributeInt(const fc::EntityDescriptor& entity, const char* key) {
    const auto* attribute = entity.findAttribute(key);
    if (attribute == nullptr || attribute->disabled != 0)
        return std::nullopt;
    return entity.getAttributeInt(key);
}

// The command of the row's own id that the bytes hold, read from a copy in
// the layout the bytes came in (what the pedal wrote or reads), so every row
// reads the same bytes from their start; nothing for another id or for bytes
// that do not read as that command.
template <typename Command>
std::unique_ptr<Command> decodeOwn(const Bytes& bytes) {
    if (bytes == nullptr)
        return nullptr;
    const auto& protocol = fp::getProtocolContext();
    const auto copy = bytes->copyForReading();
    const fp::command::CommandHeader header(protocol, *copy);
    if (!header.isComplete() || header.commandId != Command::kCommandId)
        return nullptr;
    auto command = std::make_unique<Command>(protocol, *copy);
    if (copy->hasFailed())
        return nullptr;
    return command;
}

using Line = CommandSpecificContentComponent::Line;
using Lines = std::vector<Line>;

// What a view shows of a command of its own id: the lines of the command, or
// of none yet for a null one. The context tells what the application knows.
template <typename Command>
using LinesOf = Lines (*)(const Command*, const CommandProtocolDebuggerContext&);

template <typename Command>
Lines noLines(const Command*, const CommandProtocolDebuggerContext&) {
    return {};
}

// Shows nothing beyond the row's header.
class HeaderOnlyView : public CommandSpecificContentComponent {
public:
    using CommandSpecificContentComponent::CommandSpecificContentComponent;
    void showCommand(Bytes) override {}
};

// The scaffold of every view that reads commands: it decodes each passing
// command of its own id, and the lines show what the last one carried,
// nothing of an earlier one, as the row's header shows the last.
template <typename Command, LinesOf<Command> linesOf>
class LinesView : public CommandSpecificContentComponent {
public:
    LinesView(CommandComponent* owner, CommandProtocolDebuggerContext* context)
        : CommandSpecificContentComponent(owner, context), lines(linesOf(nullptr, *context)) {}

    void showCommand(Bytes bytes) override {
        if (const auto command = decodeOwn<Command>(bytes); command != nullptr)
            take(*command);
    }
    std::vector<Line> getLines() const override { return lines; }

protected:
    void take(const Command& command) {
        lines = linesOf(&command, *context);
        repaint();
    }

private:
    Lines lines;
};

template <typename Request, LinesOf<Request> linesOf = noLines<Request>>
using RequestView = LinesView<Request, linesOf>;

template <typename Response>
using Delivers = bool (*)(const Response&);

template <typename Response>
bool always(const Response&) {
    return true;
}

// Shows what each passing answer of its own id carries, the pedal's own
// and those it makes up itself: a press answers the row's held request as
// the played device would and hands the answer to the application as a
// received command, when `delivers` lets it go.
template <typename Request, typename Response, LinesOf<Response> linesOf = noLines<Response>,
          Delivers<Response> delivers = always<Response>>
class ResponseView : public LinesView<Response, linesOf> {
public:
    using LinesView<Response, linesOf>::LinesView;

    void mouseDown(const juce::MouseEvent&) override { answer(); }

protected:
    void answer() {
        const CommandSpecificContentComponent::Bytes pending = this->owner->getPendingRequest();
        if (pending == nullptr || this->context->dispatcher == nullptr)
            return;
        const auto& protocol = fp::getProtocolContext();
        const Request request(protocol, *pending->copyForReading());
        const auto requestBytes = request.serializeToBuffer();
        const auto reply = this->context->dispatcher->dispatch(*requestBytes);
        if (reply == nullptr)
            return;
        const auto replyBytes = reply->serializeToBuffer();
        const fp::command::CommandHeader header(protocol, *replyBytes);
        if (header.commandId != Response::kCommandId)
            return;
        const Response response(protocol, *replyBytes);
        if (!delivers(response))
            return;
        this->take(response);
        const events::ReceivedCommandProtocolMessage message(response.serializeToBuffer());
        if (this->context->messageListener != nullptr)
            this->context->messageListener->handleEvent(message);
    }
};

juce::String inOutLine(int inOut) {
    switch (inOut) {
        case 1:
            return "inOut = 1 (in)";
        case 0:
            return "inOut = 0 (out)";
        case -1:
            return "inOut = -1 (undefined)";
        default:
            return {};
    }
}

void addInOutLine(Lines& lines, int inOut) {
    if (const auto text = inOutLine(inOut); text.isNotEmpty())
        lines.push_back({3, text});
}

// How many distinct assigned presets of the answer the application knows; a
// failed read counts nothing (it still goes to the application).
Lines assignedSonocraftReadLines(const fc::AssignedSonocraftReadResponse* response,
                                 const CommandProtocolDebuggerContext& context) {
    std::optional<int> knownCount;
    std::optional<int> unknownCount;
    if (response != nullptr && response->resultCode == fp::ResultCode::kSuccess) {
        std::set<std::string> ids;
        for (const auto& assigned : response->result)
            ids.insert(assigned.sonocraftId);
        knownCount = 0;
        unknownCount = 0;
        for (const auto& id : ids)
            ++*(context.isKnownSonocraft != nullptr && context.isKnownSonocraft(juce::String(id)) ? knownCount
                                                                                                  : unknownCount);
    }
    return {{3, "Number of unique known sonocrafts: " + shown(knownCount)},
            {12, "Number of unique unknown sonocrafts: " + shown(unknownCount)}};
}

// The preset id a create, read, update or delete request carries, where
// the pedal takes it from: a create or an update carries the preset, a read
// or a delete names it in its descriptor.
template <typename Request>
Lines sonocraftIdRequestLines(const Request* request, const CommandProtocolDebuggerContext&) {
    juce::String sonocraftId;
    if constexpr (std::is_same_v<typename Request::ArgumentType, framework::datamodel::Sonocraft>) {
        if (request != nullptr)
            sonocraftId = juce::String(request->argument.scId);
    } else if (request != nullptr) {
        sonocraftId = juce::String(request->entity.getAttributeText(kSonocraftIdKey));
    }
    return {{3, "Sonocraft id: " + sonocraftId}};
}

// The id of an answer with exactly one preset; only such an answer made up
// here is delivered.
bool holdsOnePreset(const fc::SonocraftReadResponse& response) {
    return response.result.size() == 1;
}

Lines sonocraftReadLines(const fc::SonocraftReadResponse* response, const CommandProtocolDebuggerContext&) {
    const bool one = response != nullptr && holdsOnePreset(*response);
    return {{3, "Sonocraft id: " + (one ? juce::String(response->result.front().scId) : juce::String())}};
}

// The board, slot and preset of a single-slot board update.
Lines boardUpdateLines(const fc::BoardUpdateRequest* request, const CommandProtocolDebuggerContext&) {
    std::optional<int32_t> boardNumber;
    std::optional<int32_t> slotNumber;
    juce::String sonocraftId;
    if (request != nullptr) {
        const auto& entity = request->entity;
        const auto* slot = entity.findChild("slot");
        if (slot != nullptr && !entity.attributes.empty() && !entity.writeFields.empty() && !slot->attributes.empty()) {
            boardNumber = attributeInt(entity, "number");
            slotNumber = attributeInt(*slot, "number");
            if (!request->argument.empty() && !request->argument.back().slots.empty())
                sonocraftId = juce::String(request->argument.back().slots.back().scId);
        }
    }
    return {{3, "Boardnumber = " + shown(boardNumber)},
            {12, "slotNumber = " + shown(slotNumber)},
            {24, "sonocraftID = " + sonocraftId}};
}

// The names of the settings groups of the answer.
Lines settingsReadLines(const fc::SettingsReadResponse* response, const CommandProtocolDebuggerContext&) {
    Lines lines;
    if (response != nullptr)
        for (const auto& group : response->result)
            lines.push_back({12 * (static_cast<int>(lines.size()) + 1), juce::String(group.name)});
    return lines;
}

// The keys and values of a single-group "value" update.
Lines settingsUpdateLines(const fc::SettingsUpdateRequest* request, const CommandProtocolDebuggerContext&) {
    Lines lines;
    if (request == nullptr)
        return lines;
    const auto& fields = request->entity.writeFields;
    if (fields.empty() || fields.back() != "value" || request->argument.size() != 1)
        return lines;
    for (const auto& setting : request->argument.front().settings) {
        const int y = 12 * static_cast<int>(lines.size());
        lines.push_back({y, juce::String(setting.key)});
        lines.push_back({y + 12, juce::String(setting.value)});
    }
    return lines;
}

Lines midiPCMappingReadRequestLines(const fc::MidiPCMappingReadRequest* request,
                                    const CommandProtocolDebuggerContext&) {
    Lines lines;
    addInOutLine(lines, request != nullptr ? request->entity.getAttributeInt("direction") : -1);
    return lines;
}

// The direction of the last mapping of an answer holding any; only such an
// answer made up here is delivered.
template <typename Response>
bool holdsAMapping(const Response& response) {
    return !response.result.empty();
}

Lines midiPCMappingReadResponseLines(const fc::MidiPCMappingReadResponse* response,
                                     const CommandProtocolDebuggerContext&) {
    const int direction = response != nullptr && holdsAMapping(*response) ? response->result.back().direction : -1;
    Lines lines;
    addInOutLine(lines, direction == 1 || direction == 0 ? direction : -1);
    return lines;
}

// Direction, board, slot and program number of a mapping update or delete.
template <typename Request>
Lines midiPCMappingRequestLines(const Request* request, const CommandProtocolDebuggerContext&) {
    int inOut = -1;
    std::optional<int64_t> board;
    std::optional<int64_t> slot;
    std::optional<int64_t> pcValue;
    if constexpr (std::is_same_v<Request, fc::MidiPCMappingUpdateRequest>) {
        if (request != nullptr && request->argument.size() == 1) {
            const auto& mapping = request->argument.front();
            if (mapping.direction == 1 || mapping.direction == 0)
                inOut = mapping.direction;
            board = static_cast<int64_t>(mapping.board);
            slot = static_cast<int64_t>(mapping.slot);
            pcValue = mapping.pcvalue;
        }
    } else if (request != nullptr) {
        // An inbound mapping is named by its program number, an outbound one by its board and slot.
        const auto& entity = request->entity;
        inOut = entity.getAttributeInt("direction");
        if (inOut == 1) {
            pcValue = attributeInt(entity, "pcvalue");
        } else if (inOut == 0) {
            board = attributeInt(entity, "board");
            slot = attributeInt(entity, "slot");
        }
    }
    Lines lines;
    addInOutLine(lines, inOut);
    lines.push_back({12, "Board =  " + shown(board)});
    lines.push_back({24, "Slot =  " + shown(slot)});
    lines.push_back({36, "pcValue =  " + shown(pcValue)});
    return lines;
}

// What a live-preset update changes in layer 1: its single modifier, or
// else its single effect section, whose one parameter a knob edit changes.
struct LiveUpdateCarried {
    std::optional<int32_t> modifierIndex, effectId, parameterId, parameterValue;
    std::optional<uint32_t> curveIndex, potValue;
    std::optional<bool> active;
    std::vector<int32_t> curvepointValues;

    void takeModifier(const framework::datamodel::SonocraftModifierSection& section) {
        modifierIndex = section.id;
        if (section.potmeterValue.hasValue())
            potValue = section.potmeterValue.get();
        if (section.parameters.size() != 1)
            return;
        const auto& parameter = section.parameters.front();
        curveIndex = parameter.id;
        active = parameter.active;
        effectId = parameter.effectId;
        parameterId = parameter.parameterId;
        curvepointValues = parameter.curvepoints;
        if (!parameter.parameterValue.empty())
            parameterValue = parameter.parameterValue.front();
    }

    // The pedal reads the section's id as the effect the value belongs to.
    void takeEffect(const framework::datamodel::SonocraftEffectSection& section) {
        effectId = section.id;
        const auto& preset = section.presetParameters;
        const auto& status = section.statusParameters;
        if (preset.size() + status.size() != 1)
            return;
        const auto& parameter = preset.empty() ? status.front() : preset.front();
        parameterId = parameter.id;
        parameterValue = parameter.value;
    }
};

Lines liveSonocraftUpdateLines(const fc::LiveSonocraftUpdateRequest* request, const CommandProtocolDebuggerContext&) {
    LiveUpdateCarried carried;
    if (request != nullptr) {
        const auto& layer = request->argument.liveSonocraft.getLayer(framework::datamodel::kLayer1);
        if (layer.modifiers.size() == 1)
            carried.takeModifier(layer.modifiers.front());
        else if (layer.effects.size() == 1)
            carried.takeEffect(layer.effects.front());
    }
    Lines lines{{3, "Modifier id (index): " + shown(carried.modifierIndex)},
                {12, "_potValue: " + shown(carried.potValue)},
                {24, "Parameter id (curve index): " + shown(carried.curveIndex)},
                {36, "_active: " + shown(carried.active)},
                {48, "_effectId: " + shown(carried.effectId)},
                {60, "_parameterId: " + shown(carried.parameterId)},
                {72, "_parameterValue: " + shown(carried.parameterValue)}};
    int y = 84;
    for (const auto value : carried.curvepointValues) {
        lines.push_back({y, "Curvepoint value: " + juce::String(value)});
        y += 12;
    }
    return lines;
}

// The three protocol numbers of the last answer, the pedal's or one made up here.
Lines versionLines(const fp::command::VersionResponse* response, const CommandProtocolDebuggerContext&) {
    std::optional<uint32_t> protocolVersion;
    std::optional<uint32_t> datamodelId;
    std::optional<uint32_t> datamodelVersion;
    if (response != nullptr) {
        protocolVersion = response->commandProtocolVersion;
        datamodelId = response->datamodelId;
        datamodelVersion = response->datamodelVersion;
    }
    return {{3, "Protocol version: " + shown(protocolVersion)},
            {12, "Datamodel ID: " + shown(datamodelId)},
            {24, "Datamodel version: " + shown(datamodelVersion)}};
}

// The version answer's lines, with the played product's choice (stored in
// the shared context). Answers only once a product is chosen.
class VersionResponseComponent
    : public ResponseView<fp::command::VersionRequest, fp::command::VersionResponse, versionLines>,
      private juce::ComboBox::Listener {
public:
    VersionResponseComponent(CommandComponent* owner, CommandProtocolDebuggerContext* context)
        : ResponseView(owner, context) {
        addAndMakeVisible(midiIdSelector);
        midiIdSelector.setTextWhenNothingSelected("Midi ID");
        midiIdSelector.addListener(this);
        const auto& table = catalogue::products::productModelTable();
        juce::StringArray texts;
        for (const auto productId : catalogue::products::getSupportedProductIds()) {
            const auto first = std::find_if(table.begin(), table.end(),
                                            [productId](const auto& row) { return row.productId == productId; });
            if (first == table.end() || !first->speaksCommandProtocol)
                continue;
            const auto last = std::find_if(table.rbegin(), table.rend(),
                                           [productId](const auto& row) { return row.productId == productId; });
            texts.addIfNotAlreadyThere(juce::String(last->productName) + " 0x" + juce::String(productId));
        }
        if (texts.size() > 1)
            texts.sort(false);
        for (int i = 0; i < texts.size(); ++i)
            if (texts[i].isNotEmpty())
                midiIdSelector.addItem(texts[i], i + 1);
    }

    ~VersionResponseComponent() override { midiIdSelector.removeListener(this); }

    juce::ComboBox& getSelector() { return midiIdSelector; }

    void mouseDown(const juce::MouseEvent&) override {
        if (context->midiId != CommandProtocolDebuggerContext::kNoMidiId)
            answer();
    }

    void resized() override { midiIdSelector.setBounds(static_cast<int>(getWidth() * 0.6), 10, 75, 20); }

private:
    void comboBoxChanged(juce::ComboBox*) override {
        const juce::String text = midiIdSelector.getText();
        const juce::String number = text.contains("0x") ? text.fromFirstOccurrenceOf("0x", false, false) : "";
        context->setMidiId(static_cast<uint16_t>(number.getIntValue()));
    }

    juce::ComboBox midiIdSelector;
};

using ViewMaker =
    std::function<std::unique_ptr<CommandSpecificContentComponent>(CommandComponent*, CommandProtocolDebuggerContext*)>;

struct ViewPair {
    int requestId;
    const char* displayName;
    ViewMaker makeResponse;
    ViewMaker makeRequest = nullptr;
};

template <typename View>
ViewMaker make() {
    return [](CommandComponent* owner, CommandProtocolDebuggerContext* context) {
        return std::make_unique<View>(owner, context);
    };
}

const std::vector<ViewPair>& viewTable() {
    static const std::vector<ViewPair> table{
        {4, "Version", make<VersionResponseComponent>()},
        {6, "Event", make<ResponseView<fp::command::EventRequest, fp::command::EventResponse>>()},
        {30, "SonocraftCreate", make<ResponseView<fc::SonocraftCreateRequest, fc::SonocraftCreateResponse>>(),
         make<RequestView<fc::SonocraftCreateRequest, sonocraftIdRequestLines>>()},
        {32, "SonocraftRead",
         make<ResponseView<fc::SonocraftReadRequest, fc::SonocraftReadResponse, sonocraftReadLines, holdsOnePreset>>(),
         make<RequestView<fc::SonocraftReadRequest, sonocraftIdRequestLines>>()},
        {34, "SonocraftUpdate", make<ResponseView<fc::SonocraftUpdateRequest, fc::SonocraftUpdateResponse>>(),
         make<RequestView<fc::SonocraftUpdateRequest, sonocraftIdRequestLines>>()},
        {36, "SonocraftDelete", make<ResponseView<fc::SonocraftDeleteRequest, fc::SonocraftDeleteResponse>>(),
         make<RequestView<fc::SonocraftDeleteRequest, sonocraftIdRequestLines>>()},
        {52, "EffectRead", make<ResponseView<fc::EffectReadRequest, fc::EffectReadResponse>>()},
        {54, "EffectUpdate", make<ResponseView<fc::EffectUpdateRequest, fc::EffectUpdateResponse>>()},
        {64, "BoardUpdate", make<ResponseView<fc::BoardUpdateRequest, fc::BoardUpdateResponse>>(),
         make<RequestView<fc::BoardUpdateRequest, boardUpdateLines>>()},
        {92, "SettingsRead",
         make<ResponseView<fc::SettingsReadRequest, fc::SettingsReadResponse, settingsReadLines>>()},
        {94, "SettingsUpdate", make<ResponseView<fc::SettingsUpdateRequest, fc::SettingsUpdateResponse>>(),
         make<RequestView<fc::SettingsUpdateRequest, settingsUpdateLines>>()},
        {102, "MidiPCMappingRead",
         make<ResponseView<fc::MidiPCMappingReadRequest, fc::MidiPCMappingReadResponse, midiPCMappingReadResponseLines,
                           holdsAMapping>>(),
         make<RequestView<fc::MidiPCMappingReadRequest, midiPCMappingReadRequestLines>>()},
        {104, "MidiPCMappingUpdate",
         make<ResponseView<fc::MidiPCMappingUpdateRequest, fc::MidiPCMappingUpdateResponse>>(),
         make<RequestView<fc::MidiPCMappingUpdateRequest, midiPCMappingRequestLines>>()},
        {106, "MidiPCMappingDelete",
         make<ResponseView<fc::MidiPCMappingDeleteRequest, fc::MidiPCMappingDeleteResponse>>(),
         make<RequestView<fc::MidiPCMappingDeleteRequest, midiPCMappingRequestLines>>()},
        {112, "MidiCCMappingRead",
         make<ResponseView<fc::MidiCCMappingReadRequest, fc::MidiCCMappingReadResponse, noLines, holdsAMapping>>(),
         make<RequestView<fc::MidiCCMappingReadRequest>>()},
        {1002, "AssignedSonocraftRead",
         make<ResponseView<fc::AssignedSonocraftReadRequest, fc::AssignedSonocraftReadResponse,
                           assignedSonocraftReadLines>>()},
        {1004, "AssignedSonocraftUpdate",
         make<ResponseView<fc::AssignedSonocraftUpdateRequest, fc::AssignedSonocraftUpdateResponse>>()},
        {1012, "LiveSonocraftRead", make<ResponseView<fc::LiveSonocraftReadRequest, fc::LiveSonocraftReadResponse>>()},
        {1014, "LiveSonocraftUpdate",
         make<ResponseView<fc::LiveSonocraftUpdateRequest, fc::LiveSonocraftUpdateResponse>>(),
         make<RequestView<fc::LiveSonocraftUpdateRequest, liveSonocraftUpdateLines>>()},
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
        return pair->makeRequest != nullptr ? pair->makeRequest(owner, context)
                                            : std::make_unique<HeaderOnlyView>(owner, context);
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
