#include "app/SonocraftSender.h"

#include "app/ApplicationCore.h"
#include "events/ApplicationMessages.h"
#include "catalogue/effects/ModelRegistry.h"
#include "device/sysex/HostCommandPayloads.h"
#include "device/sysex/PresetFrames.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "framework/datamodel/SonocraftData.h"
#include "model/PresetImage.h"
#include "model/events/SendSettingToConnectedProductMessage.h"
#include "model/events/SonocraftCopiedMessage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"

namespace app {

namespace {

constexpr uint32_t kWholePresetUpdate = 4;
constexpr int kBeamCurrentSonocraft = 31;

}  // namespace

SonocraftSender::SonocraftSender(ApplicationCore& core_, PedalSenderIf& sender_) : core(core_), sender(sender_) {}

void SonocraftSender::registerHandlers() {
    core.setHandler(SendSonoCraftToPedalMessage::kType, [this](const juce::Message&) { sendPresetToPedal(); });
    // Nothing beams a SonoCraft anywhere; the type stays handled.
    core.setHandler(kBeamCurrentSonocraft, [](const juce::Message&) {});
    core.setHandler(model::StoreSonocraftToTargetMessage::kType,
                    [this](const juce::Message&) { storeSonocraftToTarget(); });
    core.setHandler(model::SendSettingToConnectedProductMessage::kType, [this](const juce::Message& m) {
        if (const auto* setting = dynamic_cast<const model::SendSettingToConnectedProductMessage*>(&m))
            sendSettingToProduct(setting->key, setting->value);
    });
    core.setHandler(model::SonocraftCopiedMessage::kType, [this](const juce::Message& m) {
        const auto* copied = dynamic_cast<const model::SonocraftCopiedMessage*>(&m);
        auto& model = core.getModel();
        if (copied == nullptr || !model.isConnected() || model.connectedProductUsesCommandProtocol() ||
            !model.getProductStates().productSendsSonocraftTexts(model.getConnectedProductId()))
            return;
        sendSonocraftByIdLegacy(copied->sonocraftId);
    });
}

void SonocraftSender::sendPresetToPedal() {
    auto& model = core.getModel();
    const auto sonocraft = model.getStorage().getCurrentSonocraft();
    if (!model.isConnected() || sonocraft == nullptr)
        return;
    // A legacy multi-effect pedal takes one load at a time: a load while one is
    // sent, or before its first answers, is dropped whole and the slot keeps
    // what the pedal holds.
    const bool commandProtocol = model.connectedProductUsesCommandProtocol();
    const bool multiEffect = model.isConnectedProductMultiEffect();
    if (!commandProtocol && multiEffect && (core.isAwaitingInitialResponses() || core.isSendInProgress()))
        return;

    if (model.currentProductEditorAvailable() && model.getCurrentEffectSectionCount() > 0)
        core.getMainContent().createEditorContent();

    if (auto* slot = model.getProductStates().getCurrentSlotPresetModel())
        slot->setLoadedSonocraft(sonocraft->id, true, sonocraft->id.length() == 32, slot->isUserSonocraft);
    sendSlotPreset(*sonocraft);
}

void SonocraftSender::sendSlotPreset(const appdatabase::BE_Sonocraft& sonocraft) {
    auto& model = core.getModel();
    if (!model.isConnected())
        return;
    if (model.connectedProductUsesCommandProtocol()) {
        sendCommandProtocolLoad(sonocraft);
    } else if (!model.isConnectedProductMultiEffect()) {
        requestFullParameterResend();
    } else {
        sendLegacyPresetSelect(sonocraft);
        core.beginSend();
    }
    core.logEvent("send sonocraft to pedal");
}

void SonocraftSender::sendCommandProtocolLoad(const appdatabase::BE_Sonocraft& sonocraft) {
    std::vector<std::vector<int32_t>> sections;
    std::vector<std::vector<int32_t>> modifiers;
    auto& model = core.getModel();
    if (!model.readSonocraftLayerValues(sonocraft.id, sections, modifiers))
        return;

    framework::datamodel::LiveSonocraft live;
    live.scId = sonocraft.id.toStdString();
    live.name = sonocraft.name.toStdString();
    live.effectId = static_cast<uint32_t>(sonocraft.effectId);
    live.updateType = kWholePresetUpdate;
    auto& layer = live.getOrCreateLayer(framework::datamodel::PersistenceLayer{1});
    for (size_t j = 0; j < sections.size(); ++j)
        layer.setEffectParameterValues(static_cast<int32_t>(j), sections[j]);
    for (size_t j = 0; j < modifiers.size(); ++j)
        layer.setModifierParametersFromData(static_cast<int32_t>(j), modifiers[j]);

    const framework::datamodel::views::AssignedLiveSonocraft assigned(model.getCurrentSlotIndex(), std::move(live));
    sender.sendRequest(framework::commands::newLiveSonocraftUpdateRequest(assigned));
}

void SonocraftSender::requestFullParameterResend() {
    if (!core.getModel().connectedProductUsesCommandProtocol())
        sender.sendLegacyCommand(device::sysexCommand::kSonocraftSent, {});
    core.getParameterFlush().requestFullParameterResend();
}

device::ByteArray SonocraftSender::buildCurrentSlotImage(const juce::String& name) {
    device::ByteArray image;
    auto& model = core.getModel();
    if (const auto* slot = model.getProductStates().getCurrentSlotPresetModel())
        model::buildSonocraftData(*slot, model.getDeviceVersionWord(), name, image);
    return image;
}

void SonocraftSender::sendLegacyPresetSelect(const appdatabase::BE_Sonocraft& sonocraft) {
    sender.sendLegacyCommand(
        device::sysexCommand::kSonocraftWithDescription,
        device::makeSonocraftWithDescriptionPayload(sonocraft.name, sonocraft.id, sonocraft.effectId,
                                                    buildCurrentSlotImage(sonocraft.name)));
}

void SonocraftSender::storeSonocraftToTarget() {
    auto& model = core.getModel();
    if (!model.currentProductEditorAvailable()) {
        sendSonocraftToPedalLegacy(model.getStorage().getCurrentSonocraft());
        return;
    }
    const auto* state = model.getCurrentProductState();
    if (state == nullptr || !state->isBoardProduct) {
        storeCurrentSonocraftToPedal();
        return;
    }
    juce::String boardId;
    {
        const juce::ScopedLock locked(model.getLock());
        boardId = state->currentBoardId;
    }
    // A pedalboard stores into the slot it plays: without that board the
    // preset would land where the window cannot show it, so nothing goes.
    if (boardId.isEmpty()) {
        core.getMainContent().showNotice(kNotStoredTitle, kNoCurrentBoardText);
        return;
    }
    storeCurrentSonocraftToPedal();
    const int slot = model.getCurrentSlotIndex();
    const auto id = model.getSelectedSonocraftId();
    if (id.isEmpty() || slot < 0 || slot >= model.getSlotsPerBoard())
        return;
    model.assignSonocraftToBoardSlot(boardId, id, slot);
    if (model.connectedProductUsesCommandProtocol())
        sendAssignedSonocraftUpdate(id, model.getCurrentBoardIndex(), slot);
    core.getMainContent().refreshList(false);
}

void SonocraftSender::storeCurrentSonocraftToPedal() {
    auto& model = core.getModel();
    const auto sonocraft = model.getStorage().getCurrentSonocraft();
    if (sonocraft == nullptr)
        return;
    if (model.connectedProductUsesCommandProtocol()) {
        const auto* bytes = static_cast<const uint8_t*>(sonocraft->data.getData());
        const framework::datamodel::Sonocraft record(
            sonocraft->id.toStdString(), sonocraft->name.toStdString(),
            framework::datamodel::decodeBigEndianInt32s(bytes, sonocraft->data.getSize()),
            sonocraft->creatorId.toStdString(), static_cast<uint32_t>(sonocraft->effectId));
        sender.sendRequest(framework::commands::makeSonocraftUpdateRequest(record, true));
        return;
    }
    device::ByteArray payload;
    if (model.isConnectedProductMultiEffect())
        model::appendPresetRecordHeader(payload, sonocraft);
    const auto image = buildCurrentSlotImage(sonocraft->name);
    payload.insert(payload.end(), image.begin(), image.end());
    sender.sendLegacyCommand(device::sysexCommand::kPresetData, payload);
}

void SonocraftSender::sendSonocraftToPedalLegacy(const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    if (sonocraft == nullptr)
        return;
    device::ByteArray payload;
    if (core.getModel().isConnectedProductMultiEffect())
        model::appendPresetRecord(payload, sonocraft);
    else
        model::appendSonocraftData(payload, sonocraft);
    queuePresetPayload(payload);
}

void SonocraftSender::queuePresetPayload(const device::ByteArray& payload) {
    auto* connection = core.getMidiConnection();
    if (connection == nullptr || connection->getCurrentMidiId() == device::kNoMidiId)
        return;
    const auto frame =
        device::makeSysexFrame(connection->getCurrentMidiId(), device::sysexCommand::kPresetData, payload);
    std::vector<device::ByteArray> frames;
    if (!device::makePresetFrames(
            frame, catalogue::effects::getSendsLargeFramesInChunks(core.getModel().getConnectedProductId()), frames))
        return;
    for (auto& each : frames)
        connection->queuePrebuiltFrame(std::move(each));
}

void SonocraftSender::sendSonocraftByIdLegacy(const juce::String& id) {
    if (id.isEmpty())
        return;
    if (const auto sonocraft = core.getModel().getStorage().getSonocraftById(id))
        sendSonocraftToPedalLegacy(sonocraft);
}

void SonocraftSender::sendAssignedSonocraftUpdate(const juce::String& id, int boardIndex, int slotIndex) {
    if (id.isEmpty() || boardIndex == -1 || slotIndex == -1)
        return;
    framework::datamodel::views::AssignedSonocraft assignment;
    assignment.groupNumber = 0;
    assignment.boardNumber = static_cast<uint32_t>(boardIndex + 1);
    assignment.slotNumber = static_cast<uint32_t>(slotIndex);
    assignment.sonocraftId = id.toStdString();
    sender.sendRequest(framework::commands::makeAssignedSonocraftUpdateRequest({assignment}));
}

void SonocraftSender::sendSettingToProduct(const juce::String& key, const juce::String& value) {
    int index = 0;
    if (key.isEmpty() || value.isEmpty() || !core.getModel().getSettingValueIndex(key, value, index))
        return;
    sender.sendRequest(framework::commands::makeSettingsUpdateRequest(key.toStdString(),
                                                                      {{value.toStdString(), std::to_string(index)}}));
}

}  // namespace app
