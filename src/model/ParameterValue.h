#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace model {

using catalogue::effects::EffectParameterDefinition;

// One value of the edited SonoCraft. The id bytes kind, ownerId and index are
// also the value's address in live updates to the pedal.
struct ParameterValue {
    static constexpr uint8_t kEffectParameter = 0;
    static constexpr uint8_t kModifierValue = 1;

    uint8_t kind = kEffectParameter;
    uint8_t ownerId = 0;  // section index (effect parameters) or modifier id
    uint8_t index = 0;    // position within the section or the modifier
    uint8_t reserved = 0;
    int32_t value = 0;
    const EffectParameterDefinition* definition = nullptr;  // null for modifier values
    uint8_t exposed = 0;

    // The four id bytes, kind in the low byte.
    uint32_t getId() const {
        return static_cast<uint32_t>(kind) | (static_cast<uint32_t>(ownerId) << 8) |
               (static_cast<uint32_t>(index) << 16) | (static_cast<uint32_t>(reserved) << 24);
    }
};

// Entry n of a record made of two value lists: the first list, then the second
// one; null for any other n.
template <typename List>
ParameterValue* findEntry(List& first, List& second, int n) {
    if (n < 0)
        return nullptr;
    if (n < first.size())
        return &first.getReference(n);
    if (n < first.size() + second.size())
        return &second.getReference(n - first.size());
    return nullptr;
}

}  // namespace model
