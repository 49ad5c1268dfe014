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

// Shows nothing beyond the row's header.
class RequestView : public CommandSpecificContentComponent {
public:
    using CommandSpecificContentComponent::CommandSpecificContentComponent;
    void showCommand(Bytes) override {}
};

// Decodes each passing request of its own id; the lines show what the last
// one carried, nothing of an earlier one, as the row's header shows the last.
template <typename Request>
class DecodingRequestView : public CommandSpecificContentComponent {
public:
    using CommandSpecificContentComponent::CommandSpecificContentComponent;

    void showCommand(Bytes bytes) override {
        if (const auto request = decodeOwn<Request>(bytes); request != nullptr) {
            decode(*request);
            repaint();
        }
    }

protected:
    // Replaces everything the view shows by what the request carries.
    virtual void decode(const Request& request) = 0;
};

// Shows what each passing answer of its own id carries, the pedal's own
// and those it makes up itself: a press answers the row's held request as
// the played device would and hands the answer to the application as a
// received command.
template <typename Request, typename Response>
class ResponseView : public CommandSpecificContentComponent {
public:
    using CommandSpecificContentComponent::CommandSpecificContentComponent;

    void showCommand(Bytes bytes) override {
        if (const auto response = decodeOwn<Response>(bytes); response != nullptr && show(*response))
            repaint();
    }
    void mouseDown(const juce::MouseEvent&) override { answer(); }

protected:
    // Whether an answer made up here goes to the application.
    virtual bool isDelivered(const Response&) const { return true; }
    // Takes in what the answer carries; true when the lines changed.
    virtual bool show(const Response&) { return false; }

    void answer() {
        const Bytes pending = owner->getPendingRequest();
        if (pending == nullptr || context->dispatcher == nullptr)
            return;
        const auto& protocol = fp::getProtocolContext();
        const Request request(protocol, *pending->copyForReading());
        const auto requestBytes = request.serializeToBuffer();
        const auto reply = context->dispatcher->dispatch(*requestBytes);
        if (reply == nullptr)
            return;
        const auto replyBytes = reply->serializeToBuffer();
        const fp::command::CommandHeader header(protocol, *replyBytes);
        if (header.commandId != Response::kCommandId)
            return;
        const Response response(protocol, *replyBytes);
        if (!isDelivered(response))
            return;
        show(response);
        const events::ReceivedCommandProtocolMessage message(response.serializeToBuffer());
        if (context->messageListener != nullptr)
            context->messageListener->handleEvent(message);
        repaint();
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

void addInOutLine(std::vector<CommandSpecificContentComponent::Line>& lines, int inOut) {
    if (const auto text = inOutLine(inOut); text.isNotEmpty())
        lines.push_back({3, text});
}

// Counts how many distinct assigned presets of the answer the application knows.
class AssignedSonocraftReadResponseComponent
    : public ResponseView<fc::AssignedSonocraftReadRequest, fc::AssignedSonocraftReadResponse> {
public:
    using ResponseView::ResponseView;

    std::vector<Line> getLines() const override {
        return {{3, "Number of unique known sonocrafts: " + shown(knownCount)},
                {12, "Number of unique unknown sonocrafts: " + shown(unknownCount)}};
    }

private:
    bool show(const fc::AssignedSonocraftReadResponse& response) override {
        // A failed read counts nothing; it still goes to the application.
        knownCount.reset();
        unknownCount.reset();
        if (response.resultCode != fp::ResultCode::kSuccess)
            return true;
        std::set<std::string> ids;
        for (const auto& assigned : response.result)
            ids.insert(assigned.sonocraftId);
        knownCount = 0;
        unknownCount = 0;
        for (const auto& id : ids)
            ++*(context->isKnownSonocraft != nullptr && context->isKnownSonocraft(juce::String(id)) ? knownCount
                                                                                                    : unknownCount);
        return true;
    }

    std::optional<int> knownCount;
    std::optional<int> unknownCount;
};

// The preset id a create, read, update or delete request carries, where
// the pedal takes it from: a create or an update carries the preset, a read
// or a delete names it in its descriptor.
template <typename Request>
class SonocraftIdRequestView : public DecodingRequestView<Request> {
public:
    using DecodingRequestView<Request>::DecodingRequestView;

    std::vector<CommandSpecificContentComponent::Line> getLines() const override {
        return {{3, "Sonocraft id: " + sonocraftId}};
    }

private:
    void decode(const Request& request) override {
        if constexpr (std::is_same_v<typename Request::ArgumentType, framework::datamodel::Sonocraft>)
            sonocraftId = juce::String(request.argument.scId);
        else
            sonocraftId = juce::String(request.entity.getAttributeText(kSonocraftIdKey));
    }

    juce::String sonocraftId;
};

// The id of an answer with exactly one preset; only such an answer made up
// here is delivered.
class SonocraftReadResponseComponent : public ResponseView<fc::SonocraftReadRequest, fc::SonocraftReadResponse> {
public:
    using ResponseView::ResponseView;

    std::vector<Line> getLines() const override { return {{3, "Sonocraft id: " + sonocraftId}}; }

private:
    bool isDelivered(const fc::SonocraftReadResponse& response) const override { return response.result.size() == 1; }

    bool show(const fc::SonocraftReadResponse& response) override {
        sonocraftId = response.result.size() == 1 ? juce::String(response.result.front().scId) : juce::String();
        return true;
    }

    juce::String sonocraftId;
};

// The board, slot and preset of a single-slot board update.
class BoardUpdateRequestComponent : public DecodingRequestView<fc::BoardUpdateRequest> {
public:
    using DecodingRequestView::DecodingRequestView;

    std::vector<Line> getLines() const override {
        return {{3, "Boardnumber = " + shown(boardNumber)},
                {12, "slotNumber = " + shown(slotNumber)},
                {24, "sonocraftID = " + sonocraftId}};
    }

private:
    void decode(const fc::BoardUpdateRequest& request) override {
        boardNumber.reset();
        slotNumber.reset();
        sonocraftId.clear();
        const auto& entity = request.entity;
        const auto* slot = entity.findChild("slot");
        if (slot == nullptr || entity.attributes.empty() || entity.writeFields.empty() || slot->attributes.empty())
            return;
        boardNumber = attributeInt(entity, "number");
        slotNumber = attributeInt(*slot, "number");
        if (!request.argument.empty() && !request.argument.back().slots.empty())
            sonocraftId = juce::String(request.argument.back().slots.back().scId);
    }

    std::optional<int32_t> boardNumber;
    std::optional<int32_t> slotNumber;
    juce::String sonocraftId;
};

// The names of the settings groups of the answer.
class SettingsReadResponseComponent : public ResponseView<fc::SettingsReadRequest, fc::SettingsReadResponse> {
public:
    using ResponseView::ResponseView;

    std::vector<Line> getLines() const override {
        std::vector<Line> lines;
        for (int i = 0; i < groupNames.size(); ++i)
            lines.push_back({12 * (i + 1), groupNames[i]});
        return lines;
    }

private:
    bool show(const fc::SettingsReadResponse& response) override {
        groupNames.clear();
        for (const auto& group : response.result)
            groupNames.add(juce::String(group.name));
        return true;
    }

    juce::StringArray groupNames;
};

// The keys and values of a single-group "value" update.
class SettingsUpdateRequestComponent : public DecodingRequestView<fc::SettingsUpdateRequest> {
public:
    using DecodingRequestView::DecodingRequestView;

    std::vector<Line> getLines() const override {
        std::vector<Line> lines;
        for (int i = 0; i < settingKeys.size(); ++i) {
            lines.push_back({24 * i, settingKeys[i]});
            lines.push_back({24 * i + 12, settingValues[i]});
        }
        return lines;
    }

private:
    void decode(const fc::SettingsUpdateRequest& request) override {
        settingKeys.clear();
        settingValues.clear();
        const auto& fields = request.entity.writeFields;
        if (fields.empty() || fields.back() != "value" || request.argument.size() != 1)
            return;
        for (const auto& setting : request.argument.front().settings) {
            settingKeys.add(juce::String(setting.key));
            settingValues.add(juce::String(setting.value));
        }
    }

    juce::StringArray settingKeys;
    juce::StringArray settingValues;
};

class MidiPCMappingReadRequestComponent : public DecodingRequestView<fc::MidiPCMappingReadRequest> {
public:
    using DecodingRequestView::DecodingRequestView;

    std::vector<Line> getLines() const override {
        std::vector<Line> lines;
        addInOutLine(lines, inOut);
        return lines;
    }

private:
    void decode(const fc::MidiPCMappingReadRequest& request) override {
        inOut = request.entity.getAttributeInt("direction");
    }

    int inOut = -1;
};

// The direction of the last mapping of an answer holding any; only such an
// answer made up here is delivered.
class MidiPCMappingReadResponseComponent
    : public ResponseView<fc::MidiPCMappingReadRequest, fc::MidiPCMappingReadResponse> {
public:
    using ResponseView::ResponseView;

    std::vector<Line> getLines() const override {
        std::vector<Line> lines;
        addInOutLine(lines, inOut);
        return lines;
    }

private:
    bool isDelivered(const fc::MidiPCMappingReadResponse& response) const override { return !response.result.empty(); }

    bool show(const fc::MidiPCMappingReadResponse& response) override {
        const int direction = response.result.empty() ? -1 : response.result.back().direction;
        inOut = direction == 1 || direction == 0 ? direction : -1;
        return true;
    }

    int inOut = -1;
};

// Direction, board, slot and program number of a mapping update or delete.
template <typename Request>
class MidiPCMappingRequestView : public DecodingRequestView<Request> {
public:
    using DecodingRequestView<Request>::DecodingRequestView;

    std::vector<CommandSpecificContentComponent::Line> getLines() const override {
        std::vector<CommandSpecificContentComponent::Line> lines;
        addInOutLine(lines, inOut);
        lines.push_back({12, "Board =  " + shown(board)});
        lines.push_back({24, "Slot =  " + shown(slot)});
        lines.push_back({36, "pcValue =  " + shown(pcValue)});
        return lines;
    }

private:
    void decode(const Request& request) override {
        inOut = -1;
        board.reset();
        slot.reset();
        pcValue.reset();
        if constexpr (std::is_same_v<Request, fc::MidiPCMappingUpdateRequest>) {
            if (request.argument.size() != 1)
                return;
            const auto& mapping = request.argument.front();
            if (mapping.direction == 1 || mapping.direction == 0)
                inOut = mapping.direction;
            board = static_cast<int64_t>(mapping.board);
            slot = static_cast<int64_t>(mapping.slot);
            pcValue = mapping.pcvalue;
        } else {
            // An inbound mapping is named by its program number, an outbound one by its board and slot.
            const auto& entity = request.entity;
            inOut = entity.getAttributeInt("direction");
            if (inOut == 1) {
                pcValue = attributeInt(entity, "pcvalue");
            } else if (inOut == 0) {
                board = attributeInt(entity, "board");
                slot = attributeInt(entity, "slot");
            }
        }
    }

    int inOut = -1;
    std::optional<int64_t> board;
    std::optional<int64_t> slot;
    std::optional<int64_t> pcValue;
};

// Only on its own id: repaints.
template <typename Request>
class RepaintingRequestView : public DecodingRequestView<Request> {
public:
    using DecodingRequestView<Request>::DecodingRequestView;

private:
    void decode(const Request&) override {}
};

// Delivers only answers holding at least one control-change mapping.
class MidiCCMappingReadResponseComponent
    : public ResponseView<fc::MidiCCMappingReadRequest, fc::MidiCCMappingReadResponse> {
public:
    using ResponseView::ResponseView;

private:
    bool isDelivered(const fc::MidiCCMappingReadResponse& response) const override { return !response.result.empty(); }
};

// What a live-preset update changes in layer 1: its single modifier, or
// else its single effect section, whose one parameter a knob edit changes.
class LiveSonocraftUpdateRequestComponent : public DecodingRequestView<fc::LiveSonocraftUpdateRequest> {
public:
    using DecodingRequestView::DecodingRequestView;

    std::vector<Line> getLines() const override {
        std::vector<Line> lines{{3, "Modifier id (index): " + shown(carried.modifierIndex)},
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

private:
    void decode(const fc::LiveSonocraftUpdateRequest& request) override {
        carried = {};
        const auto& layer = request.argument.liveSonocraft.getLayer(framework::datamodel::kLayer1);
        if (layer.modifiers.size() == 1)
            takeModifier(layer.modifiers.front());
        else if (layer.effects.size() == 1)
            takeEffect(layer.effects.front());
    }

    void takeModifier(const framework::datamodel::SonocraftModifierSection& section) {
        carried.modifierIndex = section.id;
        if (section.potmeterValue.hasValue())
            carried.potValue = section.potmeterValue.get();
        if (section.parameters.size() != 1)
            return;
        const auto& parameter = section.parameters.front();
        carried.curveIndex = parameter.id;
        carried.active = parameter.active;
        carried.effectId = parameter.effectId;
        carried.parameterId = parameter.parameterId;
        carried.curvepointValues = parameter.curvepoints;
        if (!parameter.parameterValue.empty())
            carried.parameterValue = parameter.parameterValue.front();
    }

    // The pedal reads the section's id as the effect the value belongs to.
    void takeEffect(const framework::datamodel::SonocraftEffectSection& section) {
        carried.effectId = section.id;
        const auto& preset = section.presetParameters;
        const auto& status = section.statusParameters;
        if (preset.size() + status.size() != 1)
            return;
        const auto& parameter = preset.empty() ? status.front() : preset.front();
        carried.parameterId = parameter.id;
        carried.parameterValue = parameter.value;
    }

    struct Carried {
        std::optional<int32_t> modifierIndex;
        std::optional<uint32_t> curveIndex;
        std::optional<bool> active;
        std::optional<int32_t> effectId;
        std::optional<int32_t> parameterId;
        std::optional<uint32_t> potValue;
        std::optional<int32_t> parameterValue;
        std::vector<int32_t> curvepointValues;
    } carried;
};

// The played product's choice (stored in the shared context) and the three
// protocol numbers of the last answer, the pedal's or one made up here.
// Answers only once a product is chosen.
class VersionResponseComponent : public ResponseView<fp::command::VersionRequest, fp::command::VersionResponse>,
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

    std::vector<Line> getLines() const override {
        return {{3, "Protocol version: " + shown(protocolVersion)},
                {12, "Datamodel ID: " + shown(datamodelId)},
                {24, "Datamodel version: " + shown(datamodelVersion)}};
    }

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

    bool show(const fp::command::VersionResponse& response) override {
        protocolVersion = response.commandProtocolVersion;
        datamodelId = response.datamodelId;
        datamodelVersion = response.datamodelVersion;
        return true;
    }

    std::optional<uint32_t> protocolVersion;
    std::optional<uint32_t> datamodelId;
    std::optional<uint32_t> datamodelVersion;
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
         make<SonocraftIdRequestView<fc::SonocraftCreateRequest>>()},
        {32, "SonocraftRead", make<SonocraftReadResponseComponent>(),
         make<SonocraftIdRequestView<fc::SonocraftReadRequest>>()},
        {34, "SonocraftUpdate", make<ResponseView<fc::SonocraftUpdateRequest, fc::SonocraftUpdateResponse>>(),
         make<SonocraftIdRequestView<fc::SonocraftUpdateRequest>>()},
        {36, "SonocraftDelete", make<ResponseView<fc::SonocraftDeleteRequest, fc::SonocraftDeleteResponse>>(),
         make<SonocraftIdRequestView<fc::SonocraftDeleteRequest>>()},
        {52, "EffectRead", make<ResponseView<fc::EffectReadRequest, fc::EffectReadResponse>>()},
        {54, "EffectUpdate", make<ResponseView<fc::EffectUpdateRequest, fc::EffectUpdateResponse>>()},
        {64, "BoardUpdate", make<ResponseView<fc::BoardUpdateRequest, fc::BoardUpdateResponse>>(),
         make<BoardUpdateRequestComponent>()},
        {92, "SettingsRead", make<SettingsReadResponseComponent>()},
        {94, "SettingsUpdate", make<ResponseView<fc::SettingsUpdateRequest, fc::SettingsUpdateResponse>>(),
         make<SettingsUpdateRequestComponent>()},
        {102, "MidiPCMappingRead", make<MidiPCMappingReadResponseComponent>(),
         make<MidiPCMappingReadRequestComponent>()},
        {104, "MidiPCMappingUpdate",
         make<ResponseView<fc::MidiPCMappingUpdateRequest, fc::MidiPCMappingUpdateResponse>>(),
         make<MidiPCMappingRequestView<fc::MidiPCMappingUpdateRequest>>()},
        {106, "MidiPCMappingDelete",
         make<ResponseView<fc::MidiPCMappingDeleteRequest, fc::MidiPCMappingDeleteResponse>>(),
         make<MidiPCMappingRequestView<fc::MidiPCMappingDeleteRequest>>()},
        {112, "MidiCCMappingRead", make<MidiCCMappingReadResponseComponent>(),
         make<RepaintingRequestView<fc::MidiCCMappingReadRequest>>()},
        {1002, "AssignedSonocraftRead", make<AssignedSonocraftReadResponseComponent>()},
        {1004, "AssignedSonocraftUpdate",
         make<ResponseView<fc::AssignedSonocraftUpdateRequest, fc::AssignedSonocraftUpdateResponse>>()},
        {1012, "LiveSonocraftRead", make<ResponseView<fc::LiveSonocraftReadRequest, fc::LiveSonocraftReadResponse>>()},
        {1014, "LiveSonocraftUpdate",
         make<ResponseView<fc::LiveSonocraftUpdateRequest, fc::LiveSonocraftUpdateResponse>>(),
         make<LiveSonocraftUpdateRequestComponent>()},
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
                                            : std::make_unique<RequestView>(owner, context);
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
