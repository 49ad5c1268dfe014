/*
 * Takes the reports of a legacy pedal from the core's message dispatch and carries them into the
 * model and then the window. The handlers share the core's model, its locks and the status text
 * that collects the last value of each control. Reports that select another slot or preset go
 * through a PedalTakeover before the model changes, so edits in progress are not lost. Preset
 * reloads run under the handler lock.
 */
#include "app/DeviceEventHandlers.h"

#include "app/ApplicationCore.h"
#include "app/MessageTypes.h"
#include "app/LibraryEventHandlers.h"
#include "app/PedalTakeover.h"
#include "device/appcommands/onHardwareStatusReceived.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/EnterBoardModeAckReceivedMessage.h"
#include "device/events/HardwareStatusTextMessage.h"
#include "device/events/ToggleSwitchChangedMessage.h"
#include "device/sysex/SysexCommand.h"
#include "framework/text/JsonText.h"

#include <optional>

namespace app {

namespace {

// These two values of groupID decide whether a received list goes into the parameters or the
// modifiers; a list with another groupID changes neither.
constexpr uint8_t kEffectParameterValues = 0;
constexpr uint8_t kModifierValues = 1;

}  // namespace

DeviceEventHandlers::DeviceEventHandlers(ApplicationCore& core_, PedalSenderIf& sender_)
    : core(core_), sender(sender_) {}

// The handlers capture `this`, so this object must live as long as the core can call them. Where
// the cast to the expected type yields null, the message is ignored.
void DeviceEventHandlers::registerHandlers() {
    core.setHandler(device::ToggleSwitchChangedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = as<device::ToggleSwitchChangedMessage>(m))
            onToggleSwitchChanged(event->toggle1, event->toggle2);
    });
    core.setHandler(device::EffectReceivedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = as<device::EffectReceivedMessage>(m))
            onEffectReceived(*event);
    });
    core.setHandler(device::SetSonocraftFromIdMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = as<device::SetSonocraftFromIdMessage>(m))
            onSetSonocraftFromId(*event);
    });
    core.setHandler(device::DisabledSonocraftEffectsListMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = as<device::DisabledSonocraftEffectsListMessage>(m))
            onDisabledEffectsList(event->listOfDisabledSonocraftEffects);
    });
    core.setHandler(device::PotentiometerValuesMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = as<device::PotentiometerValuesMessage>(m))
            onPotentiometerValues(*event);
    });
    core.setHandler(device::onHardwareStatusReceived::kType, [this](const juce::Message& m) {
        if (const auto* event = as<device::onHardwareStatusReceived>(m))
            core.getMainContent().setHardwareStatusText(formatHardwareStatus(event->group));
    });
    // The pedal is in board mode now: the Boards tab takes clicks again. The
    // parser reports it on its own thread; the pages answer on theirs.
    core.setHandler(device::EnterBoardModeAckReceivedMessage::kType, [this](const juce::Message&) {
        if (core.isOnMessageThread())
            core.getMainContent().onEnterBoardModeAck();
        else
            core.post(new device::EnterBoardModeAckReceivedMessage());
    });
    core.setHandler(device::HardwareStatusTextMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = as<device::HardwareStatusTextMessage>(m))
            core.getMainContent().setHardwareStatusText(event->text);
    });
}

// Handles both kinds of switch: mode 1 selects slots, mode 2 changes between play and edit. The
// order matters throughout: hold the report if needed, put edits aside, record the switch, and
// only then bring the window into line.
void DeviceEventHandlers::onToggleSwitchChanged(int switchId, int position) {
    // Comes before every early return, so the status text shows the switch even when no product is
    // current or the report is held back.
    showLegacyStatus("Toggle switch " + juce::String(switchId), position);
    auto& model = core.getModel();
    const auto* state = model.getCurrentProductState();
    // With fewer than two slots there is nothing to select, so the switch is then only recorded.
    const bool selectsSlot = state != nullptr && state->toggleSwitchMode == 1 && state->slots.size() >= 2;
    // Until the slots' presets are back the slot reported is empty in the
    // window: acted upon now, the preset shown would go into it.
    if (auto& record = core.getSelectorSlotRecord(); selectsSlot && record.isWaiting()) {
        record.hold(switchId, position);
        return;
    }
    // The selector takes the pedal to another slot before anyone is asked: the
    // edits of the slot it leaves are kept aside and offered for saving. While
    // the question is up the editor cannot open, and the selector may turn
    // again: once answered, the window shows the slot the pedal plays then.
    std::optional<PedalTakeover> takeover;
    // Made only for a slot selector, and before setToggleSwitch below, while the model still
    // points at the slot being left. The optional keeps it alive to the end of the method. The
    // callback asks again whether the selector selects slots, since that can have changed by then,
    // and it shows the slot without sending its detail.
    if (selectsSlot)
        takeover.emplace(core, [this] {
            if (core.getSelectorSlotRecord().selectsSlots())
                showSelectedSlot(false);
        });
    auto& switches = model.getSwitchState();
    // Both old values must be read before setToggleSwitch, which can change them; the comparisons
    // below depend on them.
    const int previousSwitchId = switches.getToggleSwitchId();
    const int previousSlot = model.getCurrentSlotIndex();
    switches.setToggleSwitch(switchId, position);
    if (state == nullptr)
        return;
    auto& content = core.getMainContent();

    if (state->toggleSwitchMode == 2 && switchId != previousSwitchId) {
        // The conditions run from left to right, so the command is sent only in edit mode with the
        // board mode showing. The window starts waiting for an answer only if the send succeeded;
        // otherwise it would wait for one that cannot come.
        const bool editMode = switches.isPedalInEditMode();
        content.setPlayEditPopup(editMode);
        // Back in edit mode the pedal has left its board mode; the librarian still shows it.
        if (editMode && content.isBoardModeActive() &&
            sender.sendLegacyCommand(device::sysexCommand::kEnterBoardMode, {}))
            content.awaitBoardModeAnswer();
    }

    // Back on a slot it left, the pedal plays what is stored for it: any edit
    // made there went aside when it left.
    juce::String slotPresetId;
    // A repeated report of the same slot reloads nothing. `slotPresetId` then stays empty, which
    // also stops the preset from being sent at the end.
    if (selectsSlot && model.getCurrentSlotIndex() != previousSlot)
        if (const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
            slot != nullptr && slot->isLoaded) {
            slotPresetId = slot->loadedSonocraftId;
            // Held for the reload only and released at the closing brace, before the window is
            // updated.
            const juce::ScopedLock handler(core.getHandlerLock());
            LibraryEventHandlers::reloadEditedSonocraft(core, slotPresetId);
        }

    // A negative result means the position names no slot, so the page is not told that one was
    // reported.
    if (selectsSlot && model::PedalSwitchState::slotOfSelectorReport(position) >= 0)
        content.onSlotReported();
    // The detail shown sends its preset; the editor opened over the slot's
    // preset sends it as well, so the pedal plays what the window shows
    // whatever the slot holds.
    if (selectsSlot && showSelectedSlot(true) == librarian::LibraryBrowseState::openEditor && slotPresetId.isNotEmpty())
        if (const auto stored = model.getStorage().getSonocraftById(slotPresetId))
            core.getSonocraftSender().sendSlotPreset(*stored);
}

int DeviceEventHandlers::showSelectedSlot(bool sendDetail) {
    auto* browseState = core.getLibraryBrowseState();
    if (browseState == nullptr)
        return -1;
    const int shown = browseState->syncWithPedalSelection();
    // The slot holds nothing this program put there: the pedal plays a
    // preset of its own, which the page names as unknown.
    if (shown == librarian::LibraryBrowseState::closeEditor)
        core.getModel().setNoticeText(kUnknownSonocraftNotice);
    // The range test relies on closeEditor being the lowest and showDetail the highest of the
    // kinds that have content to show. Any other result leaves the content as it is, but is still
    // returned.
    if (shown >= librarian::LibraryBrowseState::closeEditor && shown <= librarian::LibraryBrowseState::showDetail)
        core.getMainContent().showContentOfKind(shown, sendDetail);
    return shown;
}

// Does nothing unless the current slot has a loaded preset. The handler lock is held to the end of
// the method, and the app lock is taken inside it; other code that needs both must keep that order
// to avoid a deadlock.
void DeviceEventHandlers::onEffectReceived(const device::EffectReceivedMessage& event) {
    auto& model = core.getModel();
    auto& states = model.getProductStates();
    const juce::ScopedLock handler(core.getHandlerLock());
    const auto* slot = states.getCurrentSlotPresetModel();
    if (slot == nullptr || !slot->isLoaded)
        return;
    const auto* state = model.getCurrentProductState();
    const auto current = model.getStorage().getCurrentSonocraft();
    // On a single-effect product every report counts as meant for the current preset. On a
    // multi-effect product the ids must match, and a report without an id is not applied to the
    // parameters.
    const bool forCurrentSonocraft =
        !model.isConnectedProductMultiEffect() ||
        (event.sonocraftId.isNotEmpty() && current != nullptr && current->id == event.sonocraftId);
    if (state != nullptr && !state->appliesKnobChanges && forCurrentSonocraft) {
        juce::Array<int> changed;
        for (size_t j = 0; j < event.values.size(); ++j) {
            // The index in the list is the position of the parameter: values 10, 20 set position 0
            // to 10 and position 1 to 20.
            const int position = static_cast<int>(j);
            if (event.groupID == kEffectParameterValues) {
                if (states.setParameterValue(event.algoID, position, event.values[j]))
                    changed.add(position);
            } else if (event.groupID == kModifierValues) {
                states.setModifierValue(event.algoID, position, event.values[j]);
            }
        }
        if (event.groupID == kEffectParameterValues) {
            // The controls are redrawn after all values are stored, and only where
            // setParameterValue returned true.
            for (const int position : changed)
                core.getMainContent().refreshParameterControl(event.algoID, position);
            const juce::ScopedLock app(core.getAppLock());
            // Fetched again under the app lock, this time as a pointer through which the state can
            // be changed.
            if (auto* editable = model.getCurrentProductState())
                core.getChangeTracking().refreshSentSectionValues(*editable, model.getCurrentSlotIndex(), event.algoID);
        }
    }
    // Runs for any groupID and also when the preset ids differ, since it stands outside the test
    // above.
    if (states.hasStatusParameters()) {
        states.applyStatusValues(event.algoID, std::vector<int>(event.values.begin(), event.values.end()));
        core.getMainContent().refreshProductSettingsToggles();
    }
}

// Follows a preset chosen on the pedal. Board and slot are updated first, then the preset is
// reloaded if it differs from the selected one, and last the window shows its detail or an empty
// page.
void DeviceEventHandlers::onSetSonocraftFromId(const device::SetSonocraftFromIdMessage& event) {
    auto& model = core.getModel();
    if (!model.isConnected())
        return;
    const int slotIndex = event.slotIndex;
    // The pedal's word on a store into the slot it plays, not a new choice on the pedal.
    if (event.boardId.isNotEmpty() &&
        core.getSonocraftSender().takeSlotReport(event.boardId, slotIndex, event.sonocraftId))
        return;
    // Created after the early returns, so a report that merely confirms a store does not disturb
    // edits in progress.
    const PedalTakeover takeover(core);
    // A slot the product does not have (also 255, "none") is never made current.
    const bool slotExists = juce::isPositiveAndBelow(slotIndex, model.getCurrentProductSlotCount());
    // The board is followed even if the slot does not exist; the current slot index then stays
    // unchanged. With 3 slots, 0 to 2 are accepted, while 3 and 255 are not.
    if (event.boardId.isNotEmpty()) {
        model.followPedalBoard(event.boardId);
        if (slotExists)
            model.setCurrentSlotIndex(slotIndex);
        core.getMainContent().refreshBoardsList();
    }
    // Board and slot are already up to date here, so for the preset that is selected anyway only
    // the reload is skipped.
    if (event.sonocraftId == model.getSelectedSonocraftId())
        return;

    const juce::ScopedLock handler(core.getHandlerLock());
    // The callback captures local variables by reference, so it may run only while this call
    // lasts.
    const bool loaded = LibraryEventHandlers::reloadEditedSonocraft(core, event.sonocraftId, [&] {
        if (event.boardId.isNotEmpty() && slotExists)
            model.assignSonocraftToBoardSlot(event.boardId, event.sonocraftId, slotIndex);
        if (model.currentProductEditorAvailable() && model.getCurrentEffectSectionCount() > 0) {
            core.getMainContent().createEditorContent();
            const auto& readings = event.potentiometerValues;
            // A short list is filled up with kAbsent instead of being read past its end. The
            // fourth argument below is always absent, and readings 3 and 4 become the fifth and
            // sixth: with four readings, the sixth is absent too.
            const auto reading = [&readings](size_t i) {
                return i < readings.size() ? readings[i] : device::PotentiometerValuesMessage::kAbsent;
            };
            core.handleMessage(device::PotentiometerValuesMessage(reading(0), reading(1), reading(2),
                                                                  device::PotentiometerValuesMessage::kAbsent,
                                                                  reading(3), reading(4)));
        }
    });
    // The id "0" means that the pedal has no preset selected, which gets a notice of its own.
    if (!loaded)
        model.setNoticeText(event.sonocraftId == "0" ? kNoSonocraftSelectedNotice : kUnknownSonocraftNotice);
    core.getMainContent().showDetailOrEmpty(loaded);
}

// Text that cannot be parsed, or has no "List" array, leaves the earlier list in force; an empty
// array clears it.
void DeviceEventHandlers::onDisabledEffectsList(const juce::String& json) {
    juce::var parsed;
    if (framework::text::JsonText::parse(json, parsed).failed())
        return;
    // The array is shared with `parsed`, so the pointer stays valid after the temporary var is
    // gone, for as long as `parsed` lives.
    const auto* list = parsed.getProperty("List", {}).getArray();
    if (list == nullptr)
        return;
    juce::StringArray names;
    for (const auto& entry : *list)
        if (const auto name = entry.toString(); name.isNotEmpty())
            names.add(name);
    core.getModel().setDisabledEffects(names);
    core.getMainContent().refreshList(true);
}

void DeviceEventHandlers::onPotentiometerValues(const device::PotentiometerValuesMessage& event) {
    auto& model = core.getModel();
    auto& knobs = model.getKnobInputMapping();
    // Stored even when no preset is loaded; only applying the values to parameters needs one.
    knobs.storePotentiometerValues(event);
    const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    if (slot != nullptr && slot->isLoaded) {
        const auto pairs = knobs.applyPotentiometerValues(false);
        // A flat list of effect id and position in turn: 12, 0, 12, 3 refreshes positions 0 and 3
        // of effect 12. A list of odd length is skipped whole, which also keeps `i + 1` in range.
        if (!pairs.isEmpty() && pairs.size() % 2 == 0)
            for (int i = 0; i < pairs.size(); i += 2)
                core.getMainContent().refreshParameterControl(pairs[i], pairs[i + 1]);
    }
    core.getMainContent().showPotentiometerPositions();
    const std::pair<const char*, int16_t> controls[] = {{"Knob 1", event.v1},        {"Knob 2", event.v2},
                                                        {"Knob 3", event.v3},        {"Knob 4", event.v4},
                                                        {"Squeeze", event.squeeze1}, {"Expression", event.expr1}};
    // A control missing from this report keeps its last value in the status text.
    for (const auto& [name, value] : controls)
        if (value != device::PotentiometerValuesMessage::kAbsent)
            showLegacyStatus(name, value);
}

void DeviceEventHandlers::showLegacyStatus(const juce::String& name, int value) {
    // Setting an existing name replaces its value in place: "Knob 1" at 10 and then at 20 remains
    // one entry, reading 20.
    legacyStatus.set(name, juce::String(value));
    core.getMainContent().setHardwareStatusText(formatHardwareStatus(legacyStatus));
}

juce::String DeviceEventHandlers::formatHardwareStatus(const juce::StringPairArray& entries) {
    juce::String text;
    for (int i = 0; i < entries.size(); ++i)
        text << entries.getAllKeys()[i] << ": " << entries.getAllValues()[i] << "\n\n";
    return text;
}

juce::String DeviceEventHandlers::formatHardwareStatus(const framework::datamodel::SettingsGroup& group) {
    juce::String text;
    for (const auto& setting : group.settings)
        text << juce::String(setting.key) << ": " << juce::String(setting.value) << "\n\n";
    return text;
}

}  // namespace app
