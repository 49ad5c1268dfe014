#pragma once

#include "framework/commands/EntityDescriptor.h"

#include <cstdint>
#include <optional>

namespace framework::commandProtocol {

// The attribute naming a request's layer (its live preset).
inline constexpr const char* kLayerKey = "layer";

// Lookups on request descriptors beyond the descriptor's own.
struct DescriptorLookup {
    // The attribute's integer when the node carries it with a value (and not
    // disabled); unlike getAttributeInt this keeps an explicit -1 apart from
    // an absent attribute.
    static std::optional<int32_t> intAttribute(const commands::EntityDescriptor* node, const char* key) {
        if (node == nullptr || node->getAttributeText(key).empty())
            return std::nullopt;
        return node->getAttributeInt(key);
    }
};

}  // namespace framework::commandProtocol
