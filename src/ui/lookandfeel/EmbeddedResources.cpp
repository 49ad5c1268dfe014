#include "ui/lookandfeel/EmbeddedResources.h"

#include "BinaryData.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace ui {

namespace {

// The hash the generated lookup dispatches on: h * 31 + byte, bytes signed.
juce::uint32 nameHash(const char* name) {
    juce::uint32 hash = 0;
    for (; *name != 0; ++name)
        hash = 31 * hash + static_cast<juce::uint32>(static_cast<juce::int32>(static_cast<signed char>(*name)));
    return hash;
}

using HashedName = std::pair<juce::uint32, const char*>;

// Every entry's name by its hash, built once; lookups allocate nothing.
const std::vector<HashedName>& namesByHash() {
    static const std::vector<HashedName> names = [] {
        std::vector<HashedName> list;
        for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
            list.emplace_back(nameHash(BinaryData::namedResourceList[i]), BinaryData::namedResourceList[i]);
        std::sort(list.begin(), list.end());
        return list;
    }();
    return names;
}

// The decoded pictures by their bytes, shared while anyone holds them and let
// go with their last holder. The toolkit's image cache kept them with a timer
// that woke the idle application every two seconds for as long as any picture
// was shown.
class DecodedPictures : private juce::ImagePixelData::Listener {
public:
    ~DecodedPictures() override {
        for (const auto& [data, pixels] : pictures)
            pixels->listeners.remove(this);
    }

    juce::Image get(const char* data, int size) {
        if (const auto found = pictures.find(data); found != pictures.end())
            return juce::Image(juce::ImagePixelData::Ptr(found->second));
        auto image = juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
        if (auto* pixels = image.getPixelData()) {
            pixels->listeners.add(this);
            pictures[data] = pixels;
        }
        return image;
    }

private:
    void forget(juce::ImagePixelData* pixels) {
        pixels->listeners.remove(this);
        for (auto each = pictures.begin(); each != pictures.end(); ++each)
            if (each->second == pixels)
                return static_cast<void>(pictures.erase(each));
    }
    // A holder drew on its picture: it is no longer the resource's.
    void imageDataChanged(juce::ImagePixelData* pixels) override { forget(pixels); }
    void imageDataBeingDeleted(juce::ImagePixelData* pixels) override { forget(pixels); }

    std::map<const char*, juce::ImagePixelData*> pictures;
};

}  // namespace

const char* findResource(const char* name, int& size) {
    size = 0;
    if (name == nullptr || *name == 0)
        return nullptr;
    // The generated lookup goes by the hash alone; the name of the entry with
    // that hash is compared too, so a colliding name gets nothing.
    const juce::uint32 hash = nameHash(name);
    const auto& names = namesByHash();
    const auto entry = std::lower_bound(names.begin(), names.end(), HashedName(hash, nullptr),
                                        [](const HashedName& a, const HashedName& b) { return a.first < b.first; });
    if (entry == names.end() || entry->first != hash || std::strcmp(entry->second, name) != 0)
        return nullptr;
    return BinaryData::getNamedResource(entry->second, size);
}

const void* getResourceData(const char* name, int& size) {
    return findResource(name, size);
}

juce::Image getImageResource(const char* name) {
    JUCE_ASSERT_MESSAGE_THREAD
    int size = 0;
    const char* data = findResource(name, size);
    if (data == nullptr)
        return {};
    static DecodedPictures decoded;
    return decoded.get(data, size);
}

juce::StringArray getResourceNames() {
    juce::StringArray names;
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        names.add(BinaryData::namedResourceList[i]);
    return names;
}

}  // namespace ui
