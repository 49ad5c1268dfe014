// Feeds untrusted bytes to the XML reader under tight bounds, and checks that
// every text in a tree it answers is valid UTF-8 and that it kept its bounds,
// and that the same bytes read as records give the records of that tree's
// root children, and fail where the tree fails.
#include "framework/xml/XmlReader.h"

#include <cstdlib>
#include <vector>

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

bool sameRecord(const framework::xml::XmlRecord& a, const framework::xml::XmlRecord& b) {
    if (a.isText != b.isText || a.tag != b.tag || a.fields.size() != b.fields.size())
        return false;
    for (size_t i = 0; i < a.fields.size(); ++i)
        if (a.fields[i].tag != b.fields[i].tag || a.fields[i].text != b.fields[i].text)
            return false;
    return true;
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

    std::vector<framework::xml::XmlRecord> records;
    const auto read =
        framework::xml::XmlReader::parseRecords(data, size, limits, [&](const framework::xml::XmlRecord& record) {
            records.push_back(record);
            return true;
        });
    if (read.wasOk() != result.wasOk())
        std::abort();
    if (result.wasOk()) {
        size_t i = 0;
        for (const auto* child : result.root->getChildIterator())
            if (i >= records.size() || !sameRecord(records[i++], framework::xml::XmlRecord::of(*child)))
                std::abort();
        if (i != records.size())
            std::abort();
    }
    return 0;
}
