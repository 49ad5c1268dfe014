#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace appdatabase {

// Named data carried in the executable (the shipped database among it).
class ResourceProviderIf {
public:
    virtual ~ResourceProviderIf() = default;

    // The bytes of that name, valid for the life of the process, with their
    // size; null and 0 for an empty name or a name that is not carried.
    virtual const void* findResource(const juce::String& name, size_t& size) const = 0;
};

}  // namespace appdatabase
