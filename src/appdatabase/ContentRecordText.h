#pragma once

#include "framework/xml/XmlRecord.h"

#include <juce_core/juce_core.h>

namespace appdatabase {

// Reads one field of a content-service record: the text of the first child
// element whose tag equals name ignoring case, trimmed at both ends; the empty
// text when there is none.
juce::String getChildElementText(const juce::XmlElement& record, const juce::String& name);
// The same for the name made of prefix and field, both ASCII, without making it.
juce::String getChildElementText(const juce::XmlElement& record, const char* prefix, const char* field);

// The same of a record read as fields: the text of its first field whose tag
// is prefix and field ignoring case, trimmed.
juce::String getFieldText(const framework::xml::XmlRecord& record, const char* prefix, const char* field);

// The first child element whose tag equals name ignoring case, or null.
const juce::XmlElement* getChildElement(const juce::XmlElement& record, const juce::String& name);

}  // namespace appdatabase
