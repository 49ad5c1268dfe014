#pragma once

#include "framework/xml/XmlRecord.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace cloud {

// Reads XML that came from outside (the content service's answers, the
// stored content files) through the bounded reader: no document type
// declarations, bounded size and depth. Null on any failure; whitespace-only
// text between elements is dropped.
class ContentXml {
public:
    static constexpr int kMaxDepth = 64;
    // A full SonoCraft package is a few tens of megabytes at most.
    static constexpr size_t kMaxBytes = 128u * 1024u * 1024u;

    static std::unique_ptr<juce::XmlElement> parse(const juce::String& text);
    // The same of a file's bytes, decoded by the reader (no string in between).
    static std::unique_ptr<juce::XmlElement> parse(const juce::MemoryBlock& bytes);
    // Reads the bytes as parse does, handing each child of the root to
    // `onRecord` as a record of fields as soon as it is complete; false when
    // the bytes are no readable XML or `onRecord` answered false.
    static bool parseRecords(const juce::MemoryBlock& bytes,
                             const std::function<bool(const framework::xml::XmlRecord&)>& onRecord);

    // Tags compare exactly, prefix included (JUCE's own lookups ignore case);
    // text nodes are never children here.
    static const juce::XmlElement* firstChildElement(const juce::XmlElement& parent);
    static const juce::XmlElement* firstChildNamed(const juce::XmlElement& parent, const juce::String& tag);
    // The whole text of the first child with the tag, trimmed; empty when none.
    static juce::String childText(const juce::XmlElement& parent, const juce::String& tag);
};

}  // namespace cloud
