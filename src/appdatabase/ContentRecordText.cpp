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

const juce::XmlElement* findChild(const juce::XmlElement& record, const char* head, const char* tail) {
    for (const auto* child : record.getChildIterator()) {
        const auto& tag = child->getTagName();
        const auto match = compareTag(tag.toRawUTF8(), head, tail);
        if (match == TagMatch::same ||
            (match == TagMatch::unsure && tag.equalsIgnoreCase(juce::String(head) + juce::String(tail))))
            return child;
    }
    return nullptr;
}

juce::String textOf(const juce::XmlElement* child) {
    return child != nullptr ? child->getAllSubText().trim() : juce::String();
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

}  // namespace appdatabase
