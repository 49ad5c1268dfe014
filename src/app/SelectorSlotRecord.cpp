/*
 * Keeps one settings string per pedal, the preset ids of its slots joined in order, which
 * remember() writes and restore() reads back. Both ask key() first and do nothing when it is
 * empty. Between beginWait() and endWait() a single selector report is held, a later one replacing
 * the earlier.
 */
#include "app/SelectorSlotRecord.h"

#include "app/ApplicationCore.h"
#include "app/LibraryEventHandlers.h"

#include <utility>

namespace app {

namespace {
constexpr char kSeparator = '|';
}  // namespace

SelectorSlotRecord::SelectorSlotRecord(ApplicationCore& coreToUse) : core(coreToUse) {}

bool SelectorSlotRecord::selectsSlots() const {
    auto& model = core.getModel();
    const auto* state = model.getCurrentProductState();
    return model.isConnected() && state != nullptr && state->toggleSwitchMode == 1 && state->slots.size() >= 2 &&
           !model.connectedProductUsesCommandProtocol();
}

// Product 10 with serial number 20417 gives "selectorSlotPresets.10.20417".
juce::String SelectorSlotRecord::key() const {
    auto& model = core.getModel();
    const auto serial = model.getSerialNumberIfConnected();
    if (!selectsSlots() || serial.isEmpty())
        return {};
    return kKeyPrefix + juce::String(model.getConnectedProductId()) + "." + serial;
}

bool SelectorSlotRecord::beginWait() {
    held.reset();
    waiting = selectsSlots();
    return waiting;
}

// The exchange empties what was held, so a report is handed out once and a second call returns
// nothing.
std::optional<SelectorSlotRecord::SelectorReport> SelectorSlotRecord::endWait() {
    waiting = false;
    return std::exchange(held, std::nullopt);
}

void SelectorSlotRecord::remember(const juce::String& sonocraftId) {
    const auto recordKey = key();
    auto& model = core.getModel();
    const int slot = model.getCurrentSlotIndex();
    if (recordKey.isEmpty() || !juce::isPositiveAndBelow(slot, model.getCurrentProductSlotCount()))
        return;
    auto& settings = model.getSettings();
    auto ids = juce::StringArray::fromTokens(settings.getString(recordKey), juce::String::charToString(kSeparator), {});
    // Setting an index past the end of a StringArray appends instead, which would file the id
    // under the wrong slot. With three slots, an empty record and slot 2, the padding makes the
    // result "||id".
    while (ids.size() < model.getCurrentProductSlotCount())
        ids.add({});
    if (ids[slot] == sonocraftId)
        return;
    ids.set(slot, sonocraftId);
    settings.setString(recordKey, ids.joinIntoString(juce::String::charToString(kSeparator)));
}

void SelectorSlotRecord::restore() {
    const auto recordKey = key();
    if (recordKey.isEmpty())
        return;
    auto& model = core.getModel();
    auto& storage = model.getStorage();
    const auto ids = juce::StringArray::fromTokens(model.getSettings().getString(recordKey),
                                                   juce::String::charToString(kSeparator), {});
    const int current = model.getCurrentSlotIndex();
    const auto shown = storage.getCurrentSonocraftId();
    bool restored = false;
    // The record and the pedal may differ in length; only slots present in both are visited.
    for (int slotIndex = 0; slotIndex < juce::jmin(ids.size(), model.getCurrentProductSlotCount()); ++slotIndex) {
        // The slot model is looked up through the current index, so each slot becomes the current
        // one in turn.
        model.setCurrentSlotIndex(slotIndex);
        auto* slot = model.getProductStates().getCurrentSlotPresetModel();
        // A slot already loaded keeps what it has, and an id whose preset is no longer in the
        // library is passed over.
        if (slot == nullptr || slot->isLoaded || ids[slotIndex].isEmpty() ||
            storage.getSonocraftById(ids[slotIndex]) == nullptr)
            continue;
        {
            const juce::ScopedLock handler(core.getHandlerLock());
            LibraryEventHandlers::reloadEditedSonocraft(core, ids[slotIndex]);
        }
        slot->setLoadedSonocraft(ids[slotIndex], true, ids[slotIndex].length() == 32, false);
        restored = true;
    }
    // Needed even when nothing was restored, as skipped slots moved the index too.
    model.setCurrentSlotIndex(current);
    // Loading a slot's preset selected it: the window goes on showing what it showed.
    if (restored)
        shown.isNotEmpty() ? storage.setCurrentSonocraft(shown) : storage.clearCurrentSonocraft();
}

}  // namespace app
