/*
 * Keeps analytics events on disk as XML: a root element with one child per event, whose plain
 * fields are attributes and whose two pair lists are child elements. Saving reads the present file
 * into a tree, adds to it and writes the whole tree back, while restoring parses the bytes and
 * then deletes the file. Both go through the same size, markup and root tag checks.
 */
#include "analytics/AnalyticsQueueFile.h"

#include "framework/xml/XmlReader.h"

#include <string_view>

namespace analytics {

namespace {

constexpr const char* kRootTag = "events";
constexpr const char* kEventTag = "google_analytics_event";
constexpr const char* kParametersTag = "parameters";
constexpr const char* kUserPropertiesTag = "user_properties";

// Attribute names must be XML names; keys that are not are left out.
bool isUsableName(const juce::String& key) {
    return juce::XmlElement::isValidXmlName(key);
}

// The child element is made even for an empty list. A pair whose key is "my key" is dropped, as an
// XML name holds no space.
void addPairs(juce::XmlElement& parent, const char* tag, const juce::StringPairArray& pairs) {
    auto* child = parent.createNewChildElement(tag);
    for (int i = 0; i < pairs.size(); ++i)
        if (isUsableName(pairs.getAllKeys()[i]))
            child->setAttribute(pairs.getAllKeys()[i], pairs.getAllValues()[i]);
}

// A missing child element gives an empty list, so the event is still read.
juce::StringPairArray readPairs(const juce::XmlElement& parent, const char* tag) {
    juce::StringPairArray pairs;
    if (const auto* child = parent.getChildByName(tag))
        for (int i = 0; i < child->getNumAttributes(); ++i)
            pairs.set(child->getAttributeName(i), child->getAttributeValue(i));
    return pairs;
}

// Comments and processing instructions past the leading declaration: markup
// the writer never produces (it escapes every "<" of a value).
bool holdsForeignMarkup(const juce::MemoryBlock& bytes) {
    const std::string_view text(static_cast<const char*>(bytes.getData()), bytes.getSize());
    size_t from = 0;
    // Lets one leading declaration pass by searching from where it closes: for a 21-byte
    // declaration that is index 19, so its own opening at 0 is not found. One that never closes
    // counts as foreign.
    if (text.rfind("<?xml", 0) == 0) {
        from = text.find("?>");
        if (from == std::string_view::npos)
            return true;
    }
    return text.find("<?", from) != std::string_view::npos || text.find("<!--") != std::string_view::npos;
}

std::unique_ptr<juce::XmlElement> readQueue(const juce::MemoryBlock& bytes) {
    if (holdsForeignMarkup(bytes))
        return nullptr;
    auto result = framework::xml::XmlReader::parse(bytes.getData(), bytes.getSize());
    if (!result.wasOk() || !result.root->hasTagName(kRootTag))
        return nullptr;
    return std::move(result.root);
}

std::unique_ptr<juce::XmlElement> readQueue(const juce::File& file) {
    juce::MemoryBlock bytes;
    // The size is compared before loading, so an oversized file is not read into memory.
    if (!file.existsAsFile() || file.getSize() > AnalyticsQueueFile::kMaxFileBytes || !file.loadFileAsData(bytes))
        return nullptr;
    return readQueue(bytes);
}

}  // namespace

AnalyticsQueueFile::AnalyticsQueueFile(const juce::File& file_) : file(file_) {}

bool AnalyticsQueueFile::save(const std::deque<AnalyticsEvent>& events) const {
    // A file that gives no queue counts as a missing one: the tree starts empty and the write
    // replaces the file.
    auto root = readQueue(file);
    if (root == nullptr)
        root = std::make_unique<juce::XmlElement>(kRootTag);

    // New events go after the stored ones, so the first children are the oldest: 4990 stored and
    // 20 new make 5010, and the first 10 are dropped.
    for (const auto& event : events) {
        auto* element = root->createNewChildElement(kEventTag);
        element->setAttribute("name", event.name);
        element->setAttribute("type", event.eventType);
        // Passes through a signed int and is cast back in parse: 3000000000 is stored as
        // -1294967296 and read as 3000000000.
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
    // Deletion comes last, so a file that fails to load or parse stays.
    if (file.existsAsFile() && file.getSize() <= kMaxFileBytes && file.loadFileAsData(bytes) && parse(bytes, out))
        file.deleteFile();
}

bool AnalyticsQueueFile::parse(const juce::MemoryBlock& bytes, std::deque<AnalyticsEvent>& out) {
    const auto root = readQueue(bytes);
    if (root == nullptr)
        return false;
    int count = 0;
    for (const auto* element : root->getChildIterator()) {
        // The 5001st child ends the loop, so at most 5000 are added to what out already holds.
        if (++count > kMaxEvents)
            break;
        AnalyticsEvent event;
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
    return !file.exists() || file.deleteFile();
}

}  // namespace analytics
