#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace cloud {

// Parses XML that came from outside (the content service's answers, the
// stored content files). Refuses what the service never sends and the parser
// would handle unsafely: a document type declaration (entities) and element
// nesting deeper than kMaxDepth. Null on any failure; empty text elements are
// dropped.
class ContentXml {
public:
    static constexpr int kMaxDepth = 64;

    static std::unique_ptr<juce::XmlElement> parse(const juce::String& text);

    // Tags compare exactly, prefix included (JUCE's own lookups ignore case);
    // text nodes are never children here.
    static const juce::XmlElement* firstChildElement(const juce::XmlElement& parent);
    static const juce::XmlElement* firstChildNamed(const juce::XmlElement& parent, const juce::String& tag);
    // The whole text of the first child with the tag, trimmed; empty when none.
    static juce::String childText(const juce::XmlElement& parent, const juce::String& tag);
};

}  // namespace cloud
