#include "appdatabase/ContentRecordText.h"

namespace appdatabase {

const juce::XmlElement* getChildElement(const juce::XmlElement& record, const juce::String& name) {
    for (const auto* child : record.getChildIterator())
        if (child->getTagName().equalsIgnoreCase(name))
            return child;
    return nullptr;
}

juce::String getChildElementText(const juce::XmlElement& record, const juce::String& name) {
    const auto* child = getChildElement(record, name);
    return child != nullptr ? child->getAllSubText().trim() : juce::String();
}

}  // namespace appdatabase
