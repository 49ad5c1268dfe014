#pragma once

#include <cstdint>
#include <string>

namespace framework::commands {

// One key/value filter of an entity descriptor node. Integers travel as their
// decimal text.
struct EntityAttribute {
    // Carried unchanged; only its low byte travels.
    uint32_t kind = 0;
    // Nonzero makes the lookups treat the attribute as absent; only its low
    // byte travels.
    uint32_t disabled = 0;
    std::string key;
    std::string value;

    bool operator==(const EntityAttribute& other) const {
        return kind == other.kind && disabled == other.disabled && key == other.key && value == other.value;
    }
};

}  // namespace framework::commands
