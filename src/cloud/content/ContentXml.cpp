#include "cloud/content/ContentXml.h"

namespace cloud {

namespace {

// A conservative count of open elements: every "<" that starts a name opens
// one, "</" and "/>" close one. Markup inside comments or CDATA can only make
// the count larger, never hide real nesting.
bool nestingWithinBounds(const juce::String& text, int maxDepth) {
    int depth = 0;
    auto p = text.getCharPointer();
    juce::juce_wchar previous = 0;
    while (!p.isEmpty()) {
        const auto c = p.getAndAdvance();
        if (c == '<') {
            const auto next = *p;
            if (next == '/')
                --depth;
            else if (juce::CharacterFunctions::isLetter(next) || next == '_' || next == ':') {
                if (++depth > maxDepth)
                    return false;
            }
        } else if (c == '>' && previous == '/') {
            --depth;
        }
        previous = c;
    }
    return true;
}

}  // namespace

std::unique_ptr<juce::XmlElement> ContentXml::parse(const juce::String& text) {
    if (text.containsIgnoreCase("<!DOCTYPE") || text.containsIgnoreCase("<!ENTITY"))
        return nullptr;
    if (!nestingWithinBounds(text, kMaxDepth))
        return nullptr;
    juce::XmlDocument document(text);
    document.setEmptyTextElementsIgnored(true);
    return document.getDocumentElement();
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

juce::String ContentXml::childText(const juce::XmlElement& parent, const juce::String& tag) {
    const auto* child = firstChildNamed(parent, tag);
    return child != nullptr ? child->getAllSubText().trim() : juce::String();
}

}  // namespace cloud
