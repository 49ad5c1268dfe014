/*
 * Keeps a flat array of last sent parameter values beside pointers to the live parameter lists,
 * and for modifiers a copy of each live one per entry. A rebuild gathers the pointers first and
 * then snapshots the values. No index is stored for a sent value: its position follows from the
 * order and lengths of the live lists, so both sides must change together.
 */
#include "app/ChangeTracking.h"

#include "catalogue/effects/ModelRegistry.h"

namespace app {

ChangeTracking::ChangeTracking(juce::CriticalSection& lock, model::ProductStateList& states)
    : appLock(lock), productStates(states) {}

void ChangeTracking::setConnectedProduct(int productId) {
    const juce::ScopedLock scope(appLock);
    connectedProductId = productId;
}

// Product id 0 gives false, so every slot is tracked until a product id has been set.
bool ChangeTracking::tracksCurrentSlotOnly() const {
    return connectedProductId != 0 && catalogue::effects::isMultiEffectProduct(connectedProductId);
}

void ChangeTracking::resetModifierEntries(int slotCount) {
    const juce::ScopedLock scope(appLock);
    modifierEntries.clear();
    // A negative count becomes 0 first; cast straight to size_t it would ask for a huge vector.
    modifierEntries.resize(static_cast<size_t>(juce::jmax(0, slotCount)));
}

void ChangeTracking::rebuildChangeTracking(model::ProductState& state) {
    const juce::ScopedLock scope(appLock);
    liveParameterLists.clear();
    // The entries are emptied but stay in place, so the count set by resetModifierEntries survives
    // a rebuild.
    for (auto& entry : modifierEntries) {
        entry.live.clear();
        entry.sent.clear();
    }

    if (tracksCurrentSlotOnly()) {
        const int current = productStates.getCurrentSlotIndex();
        // The list keeps the real slot number while the modifiers go to entry 0: with slot 3
        // current, its lists carry slot 3, but its modifiers are found with getSlotModifiers(0).
        if (auto* slot = state.getSlot(current))
            trackSlot(*slot, current, 0);
    } else {
        for (int i = 0; i < state.slots.size(); ++i)
            trackSlot(*state.slots[i], i, i);
    }
    snapshotSentValues();
}

void ChangeTracking::trackSlot(model::SlotPresetModel& slot, int slotIndex, int entry) {
    {
        const juce::ScopedLock slotScope(slot.lock);
        for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
            if (auto* section = slot.getCurrentEffectSection(s))
                liveParameterLists.push_back({&section->parameters, slotIndex, s});
    }
    // Grows the entries when a slot lies past the end: entry 4 with three entries present makes
    // five.
    if (entry >= static_cast<int>(modifierEntries.size()))
        modifierEntries.resize(static_cast<size_t>(entry) + 1);
    for (const auto& name : slot.getModifierNames())
        if (auto* modifier = slot.findModifier(name))
            modifierEntries[static_cast<size_t>(entry)].live.push_back(modifier);
}

void ChangeTracking::snapshotSentValues() {
    const juce::ScopedLock scope(appLock);
    sentParameterValues.clearQuick();
    for (auto& entry : modifierEntries)
        entry.sent.clear();
    // Lists of 4 and 6 values fill positions 0 to 3 and 4 to 9.
    for (const auto& list : liveParameterLists)
        sentParameterValues.addArray(*list.parameters);
    for (int i = 0; i < static_cast<int>(modifierEntries.size()); ++i)
        snapshotSlotModifiers(i);
}

void ChangeTracking::snapshotSlotModifiers(int slot) {
    const juce::ScopedLock scope(appLock);
    auto* entry = getSlotModifiers(slot);
    if (entry == nullptr)
        return;
    // Clearing deletes the old copies, so a pointer got from findSentModifier before this call
    // must not be used after it.
    entry->sent.clear();
    for (const auto* live : entry->live)
        entry->sent.add(new model::ModifierModel(*live));
}

void ChangeTracking::refreshSentSectionValues(model::ProductState& state, int slot, int section) {
    const juce::ScopedLock scope(appLock);
    auto* preset = state.getSlot(slot);
    if (preset == nullptr || section < 0)
        return;
    int count = 0;
    {
        const juce::ScopedLock slotScope(preset->lock);
        if (section >= preset->getCurrentEffectSectionCount())
            return;
        count = preset->getSectionParameterCount(section);
    }
    // The sent copy of a list starts where the lists before it end, so the
    // position also counts the lists of earlier slots.
    const LiveList* live = nullptr;
    int flatStart = 0;
    for (const auto& list : liveParameterLists) {
        if (list.slot == slot && list.section == section) {
            live = &list;
            break;
        }
        flatStart += list.parameters->size();
    }
    if (live == nullptr)
        return;
    // With lists of 4 and 6 values, refreshing the second starts at flatStart 4 and writes
    // positions 4 to 9. The smaller of the two counts keeps the reads inside the live list.
    for (int k = 0; k < juce::jmin(count, live->parameters->size()); ++k) {
        const int position = flatStart + k;
        if (position < sentParameterValues.size())
            sentParameterValues.set(position, live->parameters->getReference(k));
        else
            sentParameterValues.add(live->parameters->getReference(k));
    }
}

ChangeTracking::SlotModifiers* ChangeTracking::getSlotModifiers(int slot) {
    if (slot < 0 || slot >= static_cast<int>(modifierEntries.size()))
        return nullptr;
    return &modifierEntries[static_cast<size_t>(slot)];
}

// Names must match exactly, and the first match wins when a name occurs twice.
model::ModifierModel* ChangeTracking::findLiveModifier(const SlotModifiers& list, const juce::String& name) {
    for (auto* modifier : list.live)
        if (modifier->name == name)
            return modifier;
    return nullptr;
}

model::ModifierModel* ChangeTracking::findSentModifier(const SlotModifiers& list, const juce::String& name) {
    for (auto* modifier : list.sent)
        if (modifier->name == name)
            return modifier;
    return nullptr;
}

}  // namespace app
