/*
 * Answers lookups by name from the embedded resource table, turning its signed byte count into a
 * size_t.
 */
#include "ui/lookandfeel/EmbeddedResourceProvider.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

const void* EmbeddedResourceProvider::findResource(const juce::String& name, size_t& size) const {
    int found = 0;
    const void* data = getResourceData(name.toRawUTF8(), found);
    size = data != nullptr ? static_cast<size_t>(found) : 0;
    return data;
}

}  // namespace ui
