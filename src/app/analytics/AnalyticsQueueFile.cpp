/*
 * Keeps analytics events in an XML file. save appends to the queue already there, trims it and
 * writes it back; restore reads the bytes, has parse turn them into events and deletes the file
 * only when that succeeded. Both go through readQueue, which checks the bytes, then the markup,
 * before the XML reader sees them. A file that fails a check counts as no queue: save writes a new
 * one over it, while restore leaves it in place and adds nothing.
 */
#include "app/analytics/AnalyticsQueueFile.h"

namespace app {

namespace {

constexpr const char* kRootTag = "events";
constexpr const char* kEventTag = "google_analytics_event";
constexpr const char* kParametersTag = "parameters";
constexpr const char* kUserPropertiesTag = "user_properties";

// Attribute names must be XML names; keys that are not are left out.
bool isUsableName(const juce::String& key) {
    return juce::XmlElement::isValidXmlName(key);
}

// The child element is made even when no pair is written. A key such as "screen name", with a
// space, is dropped together with its value.
void addPairs(juce::XmlElement& parent, const char* tag, const juce::StringPairArray& pairs) {
    auto* child = parent.createNewChildElement(tag);
    for (int i = 0; i < pairs.size(); ++i)
        if (isUsableName(pairs.getAllKeys()[i]))
            child->setAttribute(pairs.getAllKeys()[i], pairs.getAllValues()[i]);
}

// A missing child reads as an empty array, the same as a child without attributes.
juce::StringPairArray readPairs(const juce::XmlElement& parent, const char* tag) {
    juce::StringPairArray pairs;
    if (const auto* child = parent.getChildByName(tag))
        for (int i = 0; i < child->getNumAttributes(); ++i)
            pairs.set(child->getAttributeName(i), child->getAttributeValue(i));
    return pairs;
}

// Well-formed UTF-8 without NUL bytes: no overlong forms, surrogates or
// values above U+10FFFF, which the XML reader does not cope with.
bool isWellFormedText(const uint8_t* data, size_t size) {
    // At the top of each round, i stands on the first byte of a character.
    size_t i = 0;
    while (i < size) {
        const uint8_t lead = data[i];
        if (lead == 0)
            return false;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        // Four lead bytes narrow this range: E0 and F0 raise the low end against overlong forms,
        // ED lowers the high end against surrogates, and F4 lowers it to stop at U+10FFFF.
        uint8_t low = 0x80, high = 0xBF;  // range of the second byte
        // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so as
        // leads they all end in the refusal below.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is tested first, so no byte past the end is read: E2 82 at the very end
        // leaves 2 bytes where 3 are needed. As i is below size, the subtraction cannot wrap.
        if (size - i < length || data[i + 1] < low || data[i + 1] > high)
            return false;
        for (size_t k = 2; k < length; ++k)
            if ((data[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// A numeric character reference "&#...;" or "&#x...;" of a character XML allows.
bool isCharacterReference(juce::String::CharPointerType at) {
    // Skips "&#", which the caller has already seen. The pointer is a copy, so the caller's place
    // in the text stays put.
    at += 2;
    const bool hex = *at == 'x' || *at == 'X';
    if (hex)
        ++at;
    int64_t value = 0;
    int digits = 0;
    // The text's terminator is no digit, so a reference without ";" ends in a refusal instead of
    // running on.
    for (; *at != ';'; ++at, ++digits) {
        const int digit = hex ? juce::CharacterFunctions::getHexDigitValue(*at)
                              : (*at >= '0' && *at <= '9' ? static_cast<int>(*at - '0') : -1);
        // At most eight digits get through, which keeps the value well within 64 bits.
        if (digit < 0 || digits >= 8)
            return false;
        // For "&#x41;" the value goes from 4 to 4 * 16 + 1 = 65, an allowed character.
        value = value * (hex ? 16 : 10) + digit;
    }
    const bool allowed = value == 0x9 || value == 0xA || value == 0xD || (value >= 0x20 && value <= 0xD7FF) ||
                         (value >= 0xE000 && value <= 0x10FFFF);
    return digits > 0 && allowed;
}

// Only the markup the writer produces: the declaration at the start and no
// other processing instruction, no declarations or comments, and only the
// five named entities and well-formed character references. The framework's
// reader can loop or read past the text on the rest.
bool isPlainMarkup(const juce::String& text) {
    // Searching from index 1 lets "<?" pass at the very start only; even a space before the
    // declaration has the text refused.
    if (text.indexOf(1, "<?") >= 0 || text.contains("<!"))
        return false;
    for (auto at = text.getCharPointer(); !at.isEmpty(); ++at) {
        if (*at != '&')
            continue;
        // Each length takes in the semicolon, so "&amp" without one does not match.
        const bool named = at.compareUpTo(juce::CharPointer_ASCII("&amp;"), 5) == 0 ||
                           at.compareUpTo(juce::CharPointer_ASCII("&quot;"), 6) == 0 ||
                           at.compareUpTo(juce::CharPointer_ASCII("&apos;"), 6) == 0 ||
                           at.compareUpTo(juce::CharPointer_ASCII("&lt;"), 4) == 0 ||
                           at.compareUpTo(juce::CharPointer_ASCII("&gt;"), 4) == 0;
        // Looking one character ahead is within bounds, since after a final "&" the terminator
        // follows.
        if (!named && !(at[1] == '#' && isCharacterReference(at)))
            return false;
    }
    return true;
}

std::unique_ptr<juce::XmlElement> readQueue(const juce::MemoryBlock& bytes) {
    const auto* data = static_cast<const char*>(bytes.getData());
    // The order matters: the bytes are checked before they become a string, and the string before
    // it is parsed.
    if (bytes.isEmpty() || !isWellFormedText(reinterpret_cast<const uint8_t*>(data), bytes.getSize()))
        return nullptr;
    const juce::String text = juce::String::fromUTF8(data, static_cast<int>(bytes.getSize()));
    if (!isPlainMarkup(text))
        return nullptr;
    auto root = juce::parseXML(text);
    if (root == nullptr || !root->hasTagName(kRootTag))
        return nullptr;
    return root;
}

std::unique_ptr<juce::XmlElement> readQueue(const juce::File& file) {
    juce::MemoryBlock bytes;
    // The size is checked before loading, so a file over the bound is not read into memory.
    if (!file.existsAsFile() || file.getSize() > AnalyticsQueueFile::kMaxFileBytes || !file.loadFileAsData(bytes))
        return nullptr;
    return readQueue(bytes);
}

}  // namespace

AnalyticsQueueFile::AnalyticsQueueFile(const juce::File& file_) : file(file_) {}

// The events passed in are not removed, and the file's old ones are kept, so saving the same deque
// twice stores its events twice.
bool AnalyticsQueueFile::save(const std::deque<AnalyticsEvent>& events) const {
    auto root = readQueue(file);
    if (root == nullptr)
        root = std::make_unique<juce::XmlElement>(kRootTag);

    // New elements go behind those read from the file, which leaves the oldest first, where the
    // trimming below takes them away.
    for (const auto& event : events) {
        auto* element = root->createNewChildElement(kEventTag);
        element->setAttribute("name", event.name);
        element->setAttribute("type", event.eventType);
        // Stored as a signed number: 3000000000 is written as -1294967296, and the cast in parse
        // turns it back.
        element->setAttribute("timestamp", static_cast<int>(event.timestamp));
        element->setAttribute("user_id", event.userID);
        addPairs(*element, kParametersTag, event.parameters);
        addPairs(*element, kUserPropertiesTag, event.userProperties);
    }
    // Keep the newest events when the file would grow past its bound.
    while (root->getNumChildElements() > kMaxEvents)
        root->removeChildElement(root->getFirstChildElement(), true);

    // Written to a temporary file beside it and then moved over it.
    return root->writeTo(file);
}

void AnalyticsQueueFile::restore(std::deque<AnalyticsEvent>& out) const {
    juce::MemoryBlock bytes;
    // The conditions run from left to right, so the file is deleted only once its events are in
    // out.
    if (file.existsAsFile() && file.getSize() <= kMaxFileBytes && file.loadFileAsData(bytes) && parse(bytes, out))
        file.deleteFile();
}

bool AnalyticsQueueFile::parse(const juce::MemoryBlock& bytes, std::deque<AnalyticsEvent>& out) {
    const auto root = readQueue(bytes);
    if (root == nullptr)
        return false;
    int count = 0;
    for (const auto* element : root->getChildIterator()) {
        // Exactly kMaxEvents elements are taken; further ones are left out, and the result is
        // still true.
        if (++count > kMaxEvents)
            break;
        AnalyticsEvent event;
        // A missing attribute gives an empty string or 0 and does not fail the parse.
        event.name = element->getStringAttribute("name");
        event.eventType = element->getIntAttribute("type");
        event.timestamp = static_cast<juce::uint32>(element->getIntAttribute("timestamp"));
        event.userID = element->getStringAttribute("user_id");
        event.parameters = readPairs(*element, kParametersTag);
        event.userProperties = readPairs(*element, kUserPropertiesTag);
        out.push_back(std::move(event));
    }
    return true;
}

bool AnalyticsQueueFile::erase() const {
    // No file at all counts as erased.
    return !file.exists() || file.deleteFile();
}

}  // namespace app
