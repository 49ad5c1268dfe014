/*
 * Parses content XML under one shared pair of limits, so that strings, file bytes and
 * record-by-record reading are bounded alike. The parse functions pass on only the reader's root,
 * so a null pointer is all a caller learns of a failure. The child lookups work on the trees so
 * built and return pointers into them, valid only as long as the tree lives.
 */
#include "cloud/content/ContentXml.h"

#include "framework/xml/XmlReader.h"

namespace cloud {

namespace {
framework::xml::XmlReadLimits contentLimits() {
    framework::xml::XmlReadLimits limits;
    limits.maxBytes = ContentXml::kMaxBytes;
    limits.maxDepth = ContentXml::kMaxDepth;
    return limits;
}
}  // namespace

std::unique_ptr<juce::XmlElement> ContentXml::parse(const juce::String& text) {
    return framework::xml::XmlReader::parse(text, contentLimits()).root;
}

std::unique_ptr<juce::XmlElement> ContentXml::parse(const juce::MemoryBlock& bytes) {
    return framework::xml::XmlReader::parse(bytes.getData(), bytes.getSize(), contentLimits()).root;
}

bool ContentXml::parseRecords(const juce::MemoryBlock& bytes,
                              const std::function<bool(const framework::xml::XmlRecord&)>& onRecord) {
    return framework::xml::XmlReader::parseRecords(bytes.getData(), bytes.getSize(), contentLimits(), onRecord).wasOk();
}

const juce::XmlElement* ContentXml::firstChildElement(const juce::XmlElement& parent) {
    for (const auto* child : parent.getChildIterator())
        if (!child->isTextElement())
            return child;
    return nullptr;
}

const juce::XmlElement* ContentXml::firstChildNamed(const juce::XmlElement& parent, const juce::String& tag) {
    for (const auto* child : parent.getChildIterator())
        if (!child->isTextElement() && child->getTagName() == tag)
            return child;
    return nullptr;
}

// Includes text nested in deeper elements. A missing tag and an empty one give the same result;
// use firstChildNamed to tell them apart.
juce::String ContentXml::childText(const juce::XmlElement& parent, const juce::String& tag) {
    const auto* child = firstChildNamed(parent, tag);
    return child != nullptr ? child->getAllSubText().trim() : juce::String();
}

}  // namespace cloud
