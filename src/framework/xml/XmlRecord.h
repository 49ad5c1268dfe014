#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace framework::xml {

// One child of a document's root read as a record of fields, as a long list
// of records (a content package) is read without building an element tree:
// each element directly inside it is a field, with its tag and all the text
// within it in document order (what juce::XmlElement::getAllSubText gives of
// the element the tree would hold). Attributes, and text directly inside the
// record, are not kept.
struct XmlRecord {
    struct Field {
        juce::String tag;
        juce::String text;  // untrimmed
    };

    // A run of text directly inside the root, rather than an element.
    bool isText = false;
    juce::String tag;  // the element's tag; empty for text
    std::vector<Field> fields;

    // The record of an element of a tree the reader built.
    static XmlRecord of(const juce::XmlElement& element);

    // The text of the first field with exactly this tag, trimmed; empty when
    // there is none.
    juce::String fieldText(juce::StringRef fieldTag) const;
};

}  // namespace framework::xml
