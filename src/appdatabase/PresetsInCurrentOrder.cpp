#include "appdatabase/PresetsInCurrentOrder.h"

#include "appdatabase/BE_Sonocraft.h"

namespace appdatabase {

void PresetsInCurrentOrder::add(const juce::String& id, bool isUser, juce::MemoryBlock stored,
                                juce::MemoryBlock inCurrentOrder) {
    presets[{id, isUser}] = Data{std::move(stored), std::move(inCurrentOrder)};
}

void PresetsInCurrentOrder::apply(BE_Sonocraft& preset) const {
    const auto found = presets.find({preset.id, preset.isUser});
    if (found != presets.end() && found->second.stored == preset.data)
        preset.data = found->second.inCurrentOrder;
}

}  // namespace appdatabase
