/*
 * Sends the pedal what was edited, by comparing live values with copies of what was last sent. A
 * flush walks the tracked value lists, then the current effect's modifiers, and brings the copies
 * up to date as it goes. A command protocol pedal gets section updates, a legacy one single-value
 * frames. The copies belong to the tracking object, so the flush holds the application lock while
 * it uses them. A full resend overrides the comparison; suspension stops a flush before it changes
 * anything.
 */
#include "app/ParameterFlush.h"

#include "catalogue/effects/ModelRegistry.h"
#include "framework/commands/RequestFactories.h"

#include <utility>

namespace app {

namespace {
void appendBigEndian16(device::ByteArray& bytes, int value) {
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
}

void appendBigEndian32(device::ByteArray& bytes, int32_t value) {
    // Going unsigned first keeps a negative value's two's complement bits: -2 goes out as FF FF FF
    // FE.
    const auto raw = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(raw >> shift));
}

// Value i of a modifier: its entry i, or 0 when it has none.
int32_t valueAt(model::ModifierModel& modifier, int i) {
    const auto* entry = modifier.getEntry(i);
    return entry != nullptr ? entry->value : 0;
}

// Copies value i of `live` into `sent`; true when it differed.
bool takeValue(model::ModifierModel& live, model::ModifierModel& sent, int i) {
    const int32_t value = valueAt(live, i);
    if (value == valueAt(sent, i))
        return false;
    if (auto* entry = sent.getEntry(i))
        entry->value = value;
    return true;
}
}  // namespace

ParameterFlush::ParameterFlush(juce::CriticalSection& lock, model::AppModel& appModel, ChangeTracking& changeTracking,
                               PedalSenderIf& pedalSender, std::function<void()> schedule)
    : appLock(lock),
      model(appModel),
      tracking(changeTracking),
      sender(pedalSender),
      scheduleFlush(std::move(schedule)) {}

void ParameterFlush::requestFullParameterResend() {
    forceFullParameterSend = true;
    scheduleFlush();
}

void ParameterFlush::setSuspended(bool suspended) {
    parameterFlushSuspended = suspended;
    // Flushes turned back during the suspension sent nothing, so a new one is asked for to carry
    // what they left.
    if (!suspended)
        scheduleFlush();
}

// The index under which tracking keeps the modifiers, not a slot number for the pedal: when only
// the current slot is tracked, that is 0 whichever slot is played.
int ParameterFlush::trackingSlot() const {
    return tracking.tracksCurrentSlotOnly() ? 0 : model.getProductStates().getCurrentSlotIndex();
}

bool ParameterFlush::connectedSpeaksCommandProtocol() const {
    return catalogue::effects::speaksCommandProtocol(model.getConnectedProductId());
}

bool ParameterFlush::flushChangedParameters() {
    if (!model.isConnected())
        return false;
    const juce::ScopedLock scope(appLock);
    const int slot = trackingSlot();
    auto* modifiers = tracking.getSlotModifiers(slot);
    const bool force = forceFullParameterSend;
    if (tracking.getLiveParameterLists().empty() && (modifiers == nullptr || modifiers->live.empty()) && !force)
        return false;
    // Turned back before any copy changes, so the differences and a pending full resend wait for a
    // later flush.
    if (parameterFlushSuspended)
        return false;

    // A legacy pedal's value frames name no slot: it puts each into the slot
    // it plays, so the values of its other slots would overwrite that slot's.
    const bool framesNameTheSlot = connectedSpeaksCommandProtocol();
    const int playedSlot = model.getProductStates().getCurrentSlotIndex();
    auto& sent = tracking.getSentParameterValues();
    // One position runs through all the lists, so the copies must keep the order of the lists put
    // end to end: after a list of 3 values, the next list's first value is compared with copy 3.
    int position = 0;
    for (const auto& list : tracking.getLiveParameterLists()) {
        for (auto& live : *list.parameters) {
            // A value met for the first time is copied as if already sent, so it goes out only
            // when forced. The reference is taken after the add, which may move the array's
            // storage.
            if (position >= sent.size())
                sent.add(live);
            auto& copy = sent.getReference(position++);
            if (live.value != copy.value || force) {
                copy.value = live.value;
                if (framesNameTheSlot || list.slot == playedSlot)
                    sendParameterValue(live, list.slot);
            }
        }
    }

    juce::StringArray names;
    juce::String effectName;
    if (auto* preset = model.getProductStates().getCurrentSlotPresetModel()) {
        names = preset->getModifierNames();
        effectName = preset->getCurrentEffectName();
    }
    if (modifiers != nullptr) {
        if (connectedSpeaksCommandProtocol())
            commandProtocolModifierPass(*modifiers, names, effectName);
        else
            legacyModifierPass(*modifiers, names);
    }
    // Cleared only now because the modifier passes read the flag themselves, and only if this
    // flush began forced, so a request arriving during an ordinary flush stays pending.
    if (force)
        forceFullParameterSend = false;
    // A legacy pedal answers no edit: sent is all the word there will be.
    return !connectedSpeaksCommandProtocol();
}

void ParameterFlush::commandProtocolModifierPass(ChangeTracking::SlotModifiers& entry, const juce::StringArray& names,
                                                 const juce::String& effectName) {
    const bool force = forceFullParameterSend;
    const int productId = model.getConnectedProductId();
    const int slotNumber = model.getProductStates().getCurrentSlotIndex();
    for (const auto& name : names) {
        auto* live = ChangeTracking::findLiveModifier(entry, name);
        auto* sent = ChangeTracking::findSentModifier(entry, name);
        if (live == nullptr || sent == nullptr ||
            catalogue::effects::findModifierDefinition(name.toStdString()) == nullptr)
            continue;
        // The rows are laid out with the live model's own stride.
        const int pointCount = juce::jmax(0, live->curvePointCount);
        // A row holds its target section, its parameter, then the curve points. With 4 points the
        // stride is 6, so row 1 has its section at value 6, its parameter at 7 and its points at 8
        // to 11.
        const int stride = pointCount + 2;
        const int sectionId =
            catalogue::effects::getApplyingModifierIndex(productId, name.toStdString(), effectName.toStdString());
        for (int row = 0; row < live->targetRowCount; ++row) {
            const int start = row * stride;
            bool changed = false;
            // takeValue stands before the || so that it runs for the whole row; with the order
            // reversed, values after the first difference would stay uncopied and make the row
            // count as changed again.
            for (int i = start; i < start + stride; ++i)
                changed = takeValue(*live, *sent, i) || changed;
            const int32_t targetSection = valueAt(*live, start);
            // A full resend skips rows without a target; a row that just lost
            // its target is sent (inactive) so the pedal drops it too.
            if (!changed && !(force && targetSection != -1))
                continue;
            sender.sendRequest(framework::commands::makeLiveSonocraftModifierSectionUpdateRequest(
                slotNumber, sectionId, makeModifierRow(*live, row)));
        }
    }
}

framework::datamodel::SonocraftModifiableParameter ParameterFlush::makeModifierRow(model::ModifierModel& modifier,
                                                                                   int row) {
    // Has to match the stride in commandProtocolModifierPass, or the row sent would not be the row
    // compared.
    const int stride = juce::jmax(0, modifier.curvePointCount) + 2;
    const int start = row * stride;
    framework::datamodel::SonocraftModifiableParameter parameter(static_cast<uint32_t>(row));
    parameter.effectId = valueAt(modifier, start);
    parameter.parameterId = valueAt(modifier, start + 1);
    parameter.active = parameter.effectId != -1 && parameter.parameterId != -1;
    parameter.curvepoints.clear();  // the constructor fills in a default curve
    for (int i = start + 2; i < start + stride; ++i)
        parameter.curvepoints.push_back(valueAt(modifier, i));
    return parameter;
}

void ParameterFlush::legacyModifierPass(ChangeTracking::SlotModifiers& entry, const juce::StringArray& names) {
    const bool force = forceFullParameterSend;
    const int slotNumber = model.getProductStates().getCurrentSlotIndex();
    for (const auto& name : names) {
        auto* live = ChangeTracking::findLiveModifier(entry, name);
        auto* sent = ChangeTracking::findSentModifier(entry, name);
        if (live == nullptr || sent == nullptr)
            continue;
        // Each value goes out alone here, not by row. takeValue comes first so that a forced send
        // updates the copy too.
        for (int i = 0; i < live->values.size(); ++i)
            if (takeValue(*live, *sent, i) || force)
                sendParameterValue(live->values.getReference(i), slotNumber);
    }
}

bool ParameterFlush::sendParameterValue(const model::ParameterValue& entry, int slot) {
    if (!model.isConnected())
        return false;
    const int productId = model.getConnectedProductId();
    if (connectedSpeaksCommandProtocol()) {
        if (entry.kind != model::ParameterValue::kEffectParameter)
            return false;
        auto* preset = model.getProductStates().getCurrentProductState() != nullptr
                           ? model.getProductStates().getCurrentProductState()->getSlot(slot)
                           : nullptr;
        // The index must lie within the section: one with 5 parameters takes 0 to 4. The result is
        // false even after this send, since true stands for the legacy form alone.
        if (preset != nullptr && entry.index < preset->getSectionParameterCount(entry.ownerId))
            sender.sendRequest(framework::commands::makeLiveSonocraftEffectSectionUpdateRequest(
                slot, entry.ownerId, framework::datamodel::SonocraftParameter(entry.index, entry.value)));
        return false;
    }
    const auto current = model.getStorage().getCurrentSonocraft();
    const bool withPresetBlock =
        productId != 0 && catalogue::effects::isMultiEffectProduct(productId) && current != nullptr;
    const auto payload = makeLegacyParameterPayload(entry, withPresetBlock, withPresetBlock ? current->modelId : 0,
                                                    withPresetBlock ? current->effectId : 0);
    sender.sendLegacyCommand(kSetParameterCommand, payload);
    return true;
}

// Four leading bytes, four more for the optional preset block and four for the value make 8 or 12
// bytes; a value of 300 ends the payload with 00 00 01 2C.
device::ByteArray ParameterFlush::makeLegacyParameterPayload(const model::ParameterValue& entry, bool withPresetBlock,
                                                             int presetProductId, int presetEffectId) {
    device::ByteArray payload{0x00, entry.kind, entry.ownerId, entry.index};
    if (withPresetBlock) {
        appendBigEndian16(payload, presetProductId);
        appendBigEndian16(payload, presetEffectId);
    }
    appendBigEndian32(payload, entry.value);
    return payload;
}

// The first payload has the 8-byte layout of makeLegacyParameterPayload, with kind 0, the group in
// the owner's place and the new value as the lowest byte of the 32-bit number.
void ParameterFlush::toggleStatusParameter(uint8_t groupId, uint8_t valueIndex, uint8_t newValue) {
    sender.sendLegacyCommand(kSetParameterCommand, {0x00, 0x00, groupId, valueIndex, 0x00, 0x00, 0x00, newValue});
    sender.sendLegacyCommand(kStatusCommitCommand, device::ByteArray(6, 0x00));
}

}  // namespace app
