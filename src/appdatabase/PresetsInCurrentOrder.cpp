#include "appdatabase/PresetsInCurrentOrder.h"

#include "appdatabase/BE_Sonocraft.h"

namespace appdatabase {

PresetsInCurrentOrder::PresetsInCurrentOrder(UserPresetMove moveUserPreset_)
    : moveUserPreset(std::move(moveUserPreset_)) {}

void PresetsInCurrentOrder::addShipped(const juce::String& id, juce::MemoryBlock stored,
                                       juce::MemoryBlock fromContent) {
    shipped[id] = Data{std::move(stored), std::move(fromContent)};
}

void PresetsInCurrentOrder::apply(BE_Sonocraft& preset) const {
    // A user preset is judged by what it holds now, so one stored during the
    // run reads as the next start's upgrade will leave it.
    if (preset.isUser) {
        if (moveUserPreset)
            moveUserPreset(preset.data, preset.modelId, preset.sonocraftEffectName);
        return;
    }
    const auto found = shipped.find(preset.id);
    if (found != shipped.end() && found->second.stored == preset.data)
        preset.data = found->second.fromContent;
}

}  // namespace appdatabase
