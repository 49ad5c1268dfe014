/*
 * Asks the providers in the given order and stops at the first that answers with bytes and a size
 * above 0.
 */
#include "appdatabase/storage/ResourceProviderChain.h"

namespace appdatabase {

ResourceProviderChain::ResourceProviderChain(std::vector<const ResourceProviderIf*> providersInOrder)
    : providers(std::move(providersInOrder)) {}

const void* ResourceProviderChain::findResource(const juce::String& name, size_t& size) const {
    size = 0;
    for (const auto* provider : providers) {
        if (provider == nullptr)
            continue;
        if (const void* data = provider->findResource(name, size); data != nullptr && size > 0)
            return data;
    }
    // A provider may have left a size beside null data.
    size = 0;
    return nullptr;
}

}  // namespace appdatabase
