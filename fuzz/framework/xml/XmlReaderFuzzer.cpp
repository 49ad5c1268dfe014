// Feeds untrusted bytes to the XML reader under tight bounds, and checks that
// every text in a tree it answers is valid UTF-8 and that it kept its bounds.
#include "framework/xml/XmlReader.h"

#include <cstdlib>

namespace {

int depthOf(const juce::XmlElement& element, int depth) {
    int deepest = depth;
    for (auto* child : element.getChildIterator()) {
        const juce::String text = child->isTextElement() ? child->getText() : child->getTagName();
        if (!juce::CharPointer_UTF8::isValidString(text.toRawUTF8(), static_cast<int>(text.getNumBytesAsUTF8())))
            std::abort();
        deepest = std::max(deepest, depthOf(*child, depth + 1));
    }
    for (int i = 0; i < element.getNumAttributes(); ++i) {
        const juce::String value = element.getAttributeValue(i);
        if (!juce::CharPointer_UTF8::isValidString(value.toRawUTF8(), static_cast<int>(value.getNumBytesAsUTF8())))
            std::abort();
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framework::xml::XmlReadLimits limits;
    limits.maxBytes = 1 << 16;
    limits.maxDepth = 32;
    limits.maxNodes = 4096;
    const auto result = framework::xml::XmlReader::parse(data, size, limits);
    if (result.wasOk() == result.error.isNotEmpty())
        std::abort();
    if (result.wasOk() && depthOf(*result.root, 1) > limits.maxDepth)
        std::abort();
    return 0;
}
