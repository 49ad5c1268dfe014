/*
 * Flattens an element of a built tree into a record and searches records by tag. Anything nested
 * deeper collapses into the text of its enclosing field, and whitespace is trimmed at lookup, not
 * when stored.
 */
#include "framework/xml/XmlRecord.h"

namespace framework::xml {

XmlRecord XmlRecord::of(const juce::XmlElement& element) {
    XmlRecord record;
    record.isText = element.isTextElement();
    record.tag = element.getTagName();
    for (const auto* child : element.getChildIterator())
        if (!child->isTextElement())
            record.fields.push_back({child->getTagName(), child->getAllSubText()});
    return record;
}

juce::String XmlRecord::fieldText(juce::StringRef fieldTag) const {
    for (const auto& field : fields)
        if (field.tag == fieldTag)
            return field.text.trim();
    return {};
}

}  // namespace framework::xml
