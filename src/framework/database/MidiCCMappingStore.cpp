/*
 * Takes over a list of MIDI mappings when built and replaces a caller's list with a copy,
 * reporting true even when it is empty.
 */
#include "framework/database/MidiCCMappingStore.h"

#include <utility>

namespace framework::database {

MidiCCMappingStore::MidiCCMappingStore(std::vector<datamodel::MidiCCMapping> mappings_)
    : mappings(std::move(mappings_)) {}

bool MidiCCMappingStore::getMappings(std::vector<datamodel::MidiCCMapping>& list) const {
    if (&list != &mappings)
        list = mappings;
    return true;
}

}  // namespace framework::database
