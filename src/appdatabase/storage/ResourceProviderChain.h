#pragma once

#include "appdatabase/storage/ResourceProviderIf.h"

#include <vector>

namespace appdatabase {

// Several carriers of named data seen as one: the first that holds a name
// answers for it. The carriers outlive the chain.
class ResourceProviderChain : public ResourceProviderIf {
public:
    explicit ResourceProviderChain(std::vector<const ResourceProviderIf*> providersInOrder);

    const void* findResource(const juce::String& name, size_t& size) const override;

private:
    std::vector<const ResourceProviderIf*> providers;
};

}  // namespace appdatabase
