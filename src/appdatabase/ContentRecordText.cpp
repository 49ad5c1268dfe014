#include "appdatabase/ContentRecordText.h"

namespace appdatabase {

namespace {

unsigned char foldAsciiCase(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

enum class TagMatch { same, different, unsure };

// The tag beside the name made of `head` then `tail`, both ASCII: the same
// bytes; different in an ASCII character even without case, or in length,
// which no case mapping makes equal; or unsure (a character beyond ASCII, or a
// difference in case alone), for equalsIgnoreCase to tell. Nearly every tag
// of a record is told apart here, without the wide-character case mapping
// that cost the reading of each record a dozen lookups of it per field.
TagMatch compareTag(const char* tag, const char* head, const char* tail) {
    bool caseDiffers = false;
    for (const char* part : {head, tail}) {
        for (; *part != 0; ++part, ++tag) {
            const auto ours = static_cast<unsigned char>(*tag);
            const auto wanted = static_cast<unsigned char>(*part);
            if (ours == wanted)
                continue;
            if (ours >= 0x80)
                return TagMatch::unsure;
            if (foldAsciiCase(ours) != foldAsciiCase(wanted))
                return TagMatch::different;
            caseDiffers = true;
        }
    }
    if (*tag != 0)
        return TagMatch::different;
    return caseDiffers ? TagMatch::unsure : TagMatch::same;
}

bool isAscii(const char* text) {
    for (; *text != 0; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    return true;
}

// Whether the tag equals the name made of head and tail ignoring case.
bool tagMatches(const juce::String& tag, const char* head, const char* tail) {
    const auto match = compareTag(tag.getCharPointer().getAddress(), head, tail);
    return match == TagMatch::same ||
           (match == TagMatch::unsure && tag.equalsIgnoreCase(juce::String(head) + juce::String(tail)));
}

const juce::XmlElement* findChild(const juce::XmlElement& record, const char* head, const char* tail) {
    for (const auto* child : record.getChildIterator())
        if (tagMatches(child->getTagName(), head, tail))
            return child;
    return nullptr;
}

juce::String textOf(const juce::XmlElement* child) {
    // An empty field, several in each record, is told without the buffer
    // getAllSubText sets up for an element of other than one child.
    if (child == nullptr || child->getFirstChildElement() == nullptr)
        return {};
    return child->getAllSubText().trim();
}

}  // namespace

const juce::XmlElement* getChildElement(const juce::XmlElement& record, const juce::String& name) {
    if (isAscii(name.toRawUTF8()))
        return findChild(record, name.toRawUTF8(), "");
    for (const auto* child : record.getChildIterator())
        if (child->getTagName().equalsIgnoreCase(name))
            return child;
    return nullptr;
}

juce::String getChildElementText(const juce::XmlElement& record, const juce::String& name) {
    return textOf(getChildElement(record, name));
}

juce::String getChildElementText(const juce::XmlElement& record, const char* prefix, const char* field) {
    return textOf(findChild(record, prefix, field));
}

juce::String getFieldText(const framework::xml::XmlRecord& record, const char* prefix, const char* field) {
    for (const auto& each : record.fields)
        if (tagMatches(each.tag, prefix, field))
            return each.text.trim();
    return {};
}

}  // namespace appdatabase
