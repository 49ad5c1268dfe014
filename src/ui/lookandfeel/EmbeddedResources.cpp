#include "ui/lookandfeel/EmbeddedResources.h"

#include "BinaryData.h"

namespace ui {

const char* findResource(const char* name, int& size) {
    size = 0;
    if (name == nullptr || *name == 0)
        return nullptr;
    int found = 0;
    const char* data = BinaryData::getNamedResource(name, found);
    // The generated lookup goes by the hash of the name alone: a different
    // name with the same hash must not be handed that entry.
    if (data == nullptr || BinaryData::getNamedResourceOriginalFilename(name) == nullptr)
        return nullptr;
    size = found;
    return data;
}

const void* getResourceData(const char* name, int& size) {
    return findResource(name, size);
}

juce::Image getImageResource(const char* name) {
    int size = 0;
    const char* data = findResource(name, size);
    if (data == nullptr)
        return {};
    return juce::ImageCache::getFromMemory(data, size);
}

juce::StringArray getResourceNames() {
    juce::StringArray names;
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        names.add(BinaryData::namedResourceList[i]);
    return names;
}

}  // namespace ui
