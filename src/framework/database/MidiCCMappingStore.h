#pragma once

#include "framework/datamodel/MidiCCMapping.h"

#include <vector>

namespace framework::database {

// The MIDI control-change mappings held in memory.
class MidiCCMappingStore {
public:
    explicit MidiCCMappingStore(std::vector<datamodel::MidiCCMapping> mappings = {});

    // The list becomes a copy of the stored mappings.
    bool getMappings(std::vector<datamodel::MidiCCMapping>& list) const;

private:
    std::vector<datamodel::MidiCCMapping> mappings;
};

}  // namespace framework::database
