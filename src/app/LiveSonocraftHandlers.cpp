/*
 * Applies what the pedal reports about its live state to the model and the window. Layer updates
 * change single values or knob readings, a full live SonoCraft replaces the edited values, and the
 * board and slot reports can load a different preset. Each path that changes edited values also
 * renews the change tracking, so that the pedal's own values do not count as edits to send. Flush
 * suspension and the handler and app locks keep the flush away from a half-applied report, with
 * the handler lock taken first.
 */
#include "app/LiveSonocraftHandlers.h"

#include "app/ApplicationCore.h"
#include "app/LibraryEventHandlers.h"
#include "app/PedalTakeover.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "device/appcommands/LiveSonocraftLayerMessage.h"
#include "device/appcommands/onAssignedSonocraftUpdateRequestReceivedMessage.h"
#include "device/appcommands/onLiveSonocraftReceivedMessage.h"
#include "device/appcommands/onSystemStateCurrentBoardAndSlotReceivedMessage.h"
#include "framework/datamodel/SonocraftData.h"

namespace app {

namespace {

// Bytes counted ahead of the parameter and modifier values when the expected size of a preset is
// worked out below.
constexpr size_t kPresetHeadBytes = 24;

// Holds the flush back while a handler changes the model under both locks.
class SuspendedFlush {
public:
    // Members are initialised in the order they are declared, so both locks are held before the
    // old suspension state is read. Moving wasSuspended above the locks would read it unprotected.
    explicit SuspendedFlush(ApplicationCore& core_)
        : core(core_),
          handler(core_.getHandlerLock()),
          app(core_.getAppLock()),
          wasSuspended(core_.getParameterFlush().isSuspended()) {
        core.getParameterFlush().setSuspended(true);
    }
    // The body runs before the members are destroyed, so the old state is restored while both
    // locks are still held. Restoring it, rather than clearing it, lets this nest inside another
    // suspension.
    ~SuspendedFlush() { core.getParameterFlush().setSuspended(wasSuspended); }

    SuspendedFlush(const SuspendedFlush&) = delete;
    SuspendedFlush& operator=(const SuspendedFlush&) = delete;

private:
    ApplicationCore& core;
    const juce::ScopedLock handler;
    const juce::ScopedLock app;
    const bool wasSuspended;
};

}  // namespace

LiveSonocraftHandlers::LiveSonocraftHandlers(ApplicationCore& core_) : core(core_) {}

void LiveSonocraftHandlers::registerHandlers() {
    using namespace device;
    // Both message types share one handler, which tells effects from modifiers by the event's own
    // field. The callbacks capture this object, so it must outlive their use by the core.
    for (const int type : {LiveSonocraftLayerMessage::kEffectLayerType, LiveSonocraftLayerMessage::kModifierLayerType})
        core.setHandler(type, [this](const juce::Message& m) {
            if (const auto* event = dynamic_cast<const LiveSonocraftLayerMessage*>(&m))
                onLiveLayerUpdate(*event);
        });
    core.setHandler(onLiveSonocraftReceivedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const onLiveSonocraftReceivedMessage*>(&m))
            onLiveSonocraftReceived(event->liveSonocraft);
    });
    core.setHandler(onAssignedSonocraftUpdateRequestReceivedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const onAssignedSonocraftUpdateRequestReceivedMessage*>(&m))
            onAssignedSonocraftUpdateRequest(event->boardNumber, event->slotNumber, event->sonocraftId);
    });
    core.setHandler(onSystemStateCurrentBoardAndSlotReceivedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const onSystemStateCurrentBoardAndSlotReceivedMessage*>(&m))
            onCurrentBoardAndSlot(event->boardIndex, event->slotNumber);
    });
}

void LiveSonocraftHandlers::onLiveLayerUpdate(const device::LiveSonocraftLayerMessage& event) {
    const SuspendedFlush suspended(core);
    // Reports about a slot that is not being edited are dropped, since the model's values belong
    // to the current slot.
    if (event.slotNumber != core.getModel().getCurrentSlotIndex())
        return;
    if (event.which == device::LiveSonocraftLayerMessage::Layer::effects)
        applyEffectSections(event.slotNumber, event.layer);
    else
        storeKnobReadings(event.layer);
}

void LiveSonocraftHandlers::applyEffectSections(int slotNumber, const framework::datamodel::LiveSonocraftLayer& layer) {
    auto& model = core.getModel();
    auto& states = model.getProductStates();
    for (const auto& section : layer.effects) {
        // A control is redrawn only when setParameterValue returns true for its parameter.
        for (const auto& parameter : section.presetParameters)
            if (states.setParameterValue(section.id, parameter.id, parameter.value))
                core.getMainContent().refreshParameterControl(section.id, parameter.id);
        if (states.hasStatusParameters() && !section.statusParameters.empty()) {
            std::vector<int> values;
            for (const auto& status : section.statusParameters)
                values.push_back(status.value);
            // Only the low byte of the section id is passed on: 0x0102 becomes 0x02. The values go
            // by position, in the order the pedal listed them.
            states.applyStatusValues(section.id & 0xFF, values);
            core.getMainContent().refreshProductSettingsToggles();
        }
        // Renewed for this section alone, after its values are in the model; done earlier, it
        // would record the old values and the reported ones would look like edits.
        if (auto* state = model.getCurrentProductState())
            core.getChangeTracking().refreshSentSectionValues(*state, slotNumber, section.id);
    }
}

void LiveSonocraftHandlers::storeKnobReadings(const framework::datamodel::LiveSonocraftLayer& layer) {
    auto& model = core.getModel();
    bool stored = false;
    // The |= calls the setter for every section that has a reading, even once stored is true; a
    // short-circuiting || would skip the later ones. The mask keeps the low 16 bits, so 0x12345 is
    // stored as 0x2345.
    for (const auto& section : layer.modifiers)
        if (section.potmeterValue.hasValue())
            stored |= model.getKnobInputMapping().setPotentiometerValue(
                section.id, static_cast<int>(section.potmeterValue.get() & 0xFFFF));
    if (stored)
        core.getMainContent().showPotentiometerPositions();
}

void LiveSonocraftHandlers::onLiveSonocraftReceived(const framework::datamodel::LiveSonocraft& received) {
    auto& model = core.getModel();
    const SuspendedFlush suspended(core);
    // Copied because getOrCreateLayer may add a layer, which the const report does not allow.
    framework::datamodel::LiveSonocraft live = received;
    auto& layer = live.getOrCreateLayer(framework::datamodel::kLayer1);
    const juce::String id(live.scId);
    const auto current = model.getStorage().getCurrentSonocraft();
    // The values are taken over only if the layer belongs to the current slot and the report names
    // the preset being edited, which the library must still hold. Otherwise only the snapshot at
    // the end is retaken.
    if (static_cast<int>(layer.id) == model.getCurrentSlotIndex() && id.isNotEmpty() && current != nullptr &&
        current->id == id && model.getStorage().getSonocraftById(id) != nullptr) {
        const auto data = layer.toPresetData();
        const int productId = model.getConnectedProductId();
        const auto effectName =
            catalogue::effects::getEffectTypeNameById(productId, static_cast<int32_t>(live.effectId));
        // Stays 0 for an effect the catalogue does not know, which no non-empty data can match.
        // With 10 parameters and a modifier size of 20, it is 24 + 40 + 80 = 144 bytes, so the
        // data must hold exactly 36 values.
        size_t expected = 0;
        if (catalogue::effects::findEffectType(effectName) != nullptr)
            expected = kPresetHeadBytes +
                       4 * static_cast<size_t>(catalogue::effects::getEffectTypeParameterCount(effectName)) +
                       4 * static_cast<size_t>(catalogue::effects::getModifierDataSizeForEffect(productId, effectName));
        if (data.size() * 4 == expected && model.getCurrentEffectSectionCount() > 0) {
            // The preset loader takes bytes, so the 32-bit values are written out again, high byte
            // first.
            const auto image = framework::datamodel::encodeBigEndianInt32s(data);
            if (model.getProductStates().loadSonocraftData(image.data(), image.size()))
                core.getMainContent().refreshControlValues();
        }
    }
    // Taken after any load and before the suspension ends, so the flush next compares against the
    // values just received.
    core.getChangeTracking().snapshotSentValues();
}

void LiveSonocraftHandlers::onAssignedSonocraftUpdateRequest(int boardNumber, int slotIndex, const juce::String& id) {
    auto& model = core.getModel();
    if (id.isEmpty())
        return;
    // Boards count from 1 and slots from 0; the model holds no other board or slot.
    if (boardNumber < 1 || boardNumber > model.getBoardCount() || slotIndex < 0 ||
        slotIndex >= model.getCurrentProductSlotCount())
        return;
    // An emptied slot has nothing to load; an unknown preset changes nothing.
    if (!model.updateBoardSlot(id, boardNumber - 1, slotIndex))
        return;

    // The slot assignment is stored by now; the editor follows only when that slot is the one
    // shown and the preset differs from the selected one.
    if (model.getCurrentBoardIndex() + 1 != boardNumber || model.getCurrentSlotIndex() != slotIndex ||
        model.getSelectedSonocraftId() == id)
        return;
    // Declared before the lock and so destroyed after it: the takeover ends once the handler lock
    // is free.
    const PedalTakeover takeover(core);
    const juce::ScopedLock handler(core.getHandlerLock());
    if (LibraryEventHandlers::reloadEditedSonocraft(core, id)) {
        core.getMainContent().onAssignedSonocraftChanged(boardNumber, slotIndex, id);
        return;
    }
    // A preset this program cannot edit (another pedal's, an effect it does
    // not know): the page says so rather than show values the pedal no longer plays.
    model.setNoticeText(DeviceEventHandlers::kUnknownSonocraftNotice);
    core.getMainContent().showDetailOrEmpty(false);
}

void LiveSonocraftHandlers::onCurrentBoardAndSlot(int boardIndex, int slotIndex) {
    auto& model = core.getModel();
    // A slot the current product does not have is never made current.
    if (slotIndex < 0 || slotIndex >= model.getCurrentProductSlotCount())
        return;
    // Outlives the inner block, so it also covers the notice and the rebuilding of the page, which
    // run without the locks.
    const PedalTakeover takeover(core);
    juce::String id;
    bool loaded = false;
    {
        const juce::ScopedLock handler(core.getHandlerLock());
        const juce::ScopedLock app(core.getAppLock());
        auto* state = model.getCurrentProductState();
        {
            // The model's own lock is held just for the change of board. An index outside the
            // product's boards leaves the current board as it was.
            const juce::ScopedLock locked(model.getLock());
            if (state != nullptr && state->isBoardProduct && juce::isPositiveAndBelow(boardIndex, state->boards.size()))
                state->currentBoardId = state->boards[boardIndex]->id;
        }
        model.setCurrentSlotIndex(slotIndex);
        id = model.getBoardSlotSonocraftId(boardIndex, slotIndex);
        loaded = model.loadSonocraftForEditing(id);
        // Rebuilt even when the load failed, and before the flush resumes, so that the change of
        // slot is not taken for edits.
        if (state != nullptr)
            core.getChangeTracking().rebuildChangeTracking(*state);
        core.getParameterFlush().setSuspended(false);
    }
    // An empty id means the slot has no preset assigned; an id that failed to load means one that
    // cannot be edited here.
    if (!loaded)
        model.setNoticeText(id.isEmpty() ? DeviceEventHandlers::kNoSonocraftSelectedNotice
                                         : DeviceEventHandlers::kUnknownSonocraftNotice);
    core.getMainContent().createEditorContent();
    // The page shows what the pedal plays now: the preset of that slot, or
    // the notice when the slot holds none the library knows.
    core.getMainContent().showDetailOrEmpty(loaded);
    // The window frames the board the pedal plays now.
    core.getMainContent().refreshBoardsList();
}

}  // namespace app
