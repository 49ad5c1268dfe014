#pragma once

#include "framework/xml/XmlRecord.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace framework::xml {

// Bounds on a document read from outside bytes. Every read stops with an error
// at the first bound it would cross, so no input can make it loop, recurse or
// allocate without limit.
struct XmlReadLimits {
    size_t maxBytes = 32u * 1024u * 1024u;
    int maxDepth = 256;
    size_t maxNodes = 1000000;  // elements and text runs together
};

struct XmlReadResult {
    std::unique_ptr<juce::XmlElement> root;  // null on failure
    juce::String error;                      // empty on success

    bool wasOk() const { return root != nullptr; }
};

// The one way XML from outside (files, downloads) is read. A streaming parser
// builds the element tree iteratively; document type declarations are refused,
// so no entity can expand. Texts in the tree are valid UTF-8. Whitespace-only
// text between elements is dropped, as juce::XmlDocument does.
class XmlReader {
public:
    static XmlReadResult parse(const void* data, size_t size, const XmlReadLimits& limits = {});
    // The same, reading each child of the document's root (element or text)
    // as a record of fields, handed to `onRecord` as soon as it is complete
    // and not built into the tree, so that a long list can be worked on while
    // it is read, without an element for each field and text: the answer's
    // root holds no children. The record is valid during the call. The
    // handler answers false to stop the read, which then fails.
    using RecordHandler = std::function<bool(const XmlRecord&)>;
    static XmlReadResult parseRecords(const void* data, size_t size, const XmlReadLimits& limits,
                                      const RecordHandler& onRecord);
    static XmlReadResult parse(const juce::String& text, const XmlReadLimits& limits = {});
    // Reads no more of the file than the size bound allows.
    static XmlReadResult parseFile(const juce::File& file, const XmlReadLimits& limits = {});

private:
    // A tree, or records when a handler is given.
    static XmlReadResult read(const void* data, size_t size, const XmlReadLimits& limits,
                              const RecordHandler& onRecord);
};

}  // namespace framework::xml
