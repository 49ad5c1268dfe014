#pragma once

#include "appdatabase/storage/ResourceProviderIf.h"

namespace ui {

// The executable's embedded resources as the content storage asks for them
// (the shipped database pieces among them).
class EmbeddedResourceProvider : public appdatabase::ResourceProviderIf {
public:
    const void* findResource(const juce::String& name, size_t& size) const override;
};

}  // namespace ui
