/*
 * Builds, queries and serializes a tree of named nodes with attributes and field lists. The public
 * add methods return the object they were called on, so calls chain from the root, while
 * attributes land on the node where the path of last children ends; the order of calls therefore
 * decides where an attribute goes. Lookups search one node's own attributes or direct children
 * without descending. Writing and reading walk the tree recursively in the same field order, which
 * must stay matched on both sides.
 */
#include "framework/commands/EntityDescriptor.h"

#include "framework/serializer/SerializerGeneric.h"

#include <limits>
#include <utility>

namespace framework::commands {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading decimal integer of a text, as the C library reads it (white space,
// optional sign, digits up to the first other character, 0 without digits),
// saturated to the 32-bit range instead of wrapping.
int32_t parseLeadingInt32(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && isSpace(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    // The limit is one larger for negatives, 2147483648 against 2147483647, so the smallest
    // int32_t is reached exactly. It needs 64 bits because 2147483648 does not fit int32_t.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : static_cast<int64_t>(std::numeric_limits<int32_t>::max());
    int64_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        // Checking after each digit keeps magnitude within int64_t however long the text is:
        // "99999999999" stops at its tenth digit and gives 2147483647.
        if (magnitude > limit) {
            magnitude = limit;
            break;
        }
    }

    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

EntityDescriptor::EntityDescriptor(std::string nodeName) : name(std::move(nodeName)) {}

EntityDescriptor& EntityDescriptor::deepestLastDescendant() {
    auto* node = this;
    while (!node->children.empty())
        node = &node->children.back();
    return *node;
}

// Attributes of the root must be added before its first child: after addChild("b"),
// addAttribute("id", "7") puts the id on b.
EntityDescriptor& EntityDescriptor::addAttribute(const std::string& key, const std::string& value) {
    deepestLastDescendant().attributes.push_back({0, 0, key, value});
    return *this;
}

EntityDescriptor& EntityDescriptor::addIntAttribute(const std::string& key, int32_t value) {
    return addAttribute(key, std::to_string(value));
}

// Adds directly under this node, so two calls in a row make siblings; addChildToDeepest would nest
// the second under the first.
EntityDescriptor& EntityDescriptor::addChild(const std::string& childName) {
    children.emplace_back(childName);
    return *this;
}

EntityDescriptor& EntityDescriptor::addChildToDeepest(const std::string& childName) {
    deepestLastDescendant().children.emplace_back(childName);
    return *this;
}

// The child goes under the given node, but the return value is this object. A following
// addAttribute reaches the new child only if node lies on this object's path of last children.
EntityDescriptor& EntityDescriptor::addModifierSectionChild(EntityDescriptor& node) {
    node.children.emplace_back("scModifierSection");
    return *this;
}

EntityDescriptor& EntityDescriptor::addWriteField(const std::string& field) {
    writeFields.push_back(field);
    return *this;
}

// With duplicate keys the first one decides, so a disabled first entry hides an enabled later one
// from the text and integer getters.
const EntityAttribute* EntityDescriptor::findAttribute(const std::string& key) const {
    for (const auto& attribute : attributes)
        if (attribute.key == key)
            return &attribute;
    return nullptr;
}

// An empty result can mean absent, disabled or a stored empty value; findAttribute tells them
// apart.
std::string EntityDescriptor::getAttributeText(const std::string& key) const {
    const auto* attribute = findAttribute(key);
    if (attribute == nullptr || attribute->disabled != 0)
        return {};
    return attribute->value;
}

// -1 stands for absent or disabled, and a stored "-1" gives the same result; a text without digits
// gives 0.
int32_t EntityDescriptor::getAttributeInt(const std::string& key) const {
    const auto* attribute = findAttribute(key);
    if (attribute == nullptr || attribute->disabled != 0)
        return -1;
    return parseLeadingInt32(attribute->value);
}

const EntityDescriptor* EntityDescriptor::findChild(const std::string& childName) const {
    for (const auto& child : children)
        if (child.name == childName)
            return &child;
    return nullptr;
}

bool EntityDescriptor::hasChild(const std::string& childName) const {
    return findChild(childName) != nullptr;
}

// Each count precedes its list, and the children come before the two field lists; readAtDepth
// relies on this order.
void EntityDescriptor::write(serializer::SerializerGeneric& serializer) const {
    serializer.writeString(name);

    serializer.writeUInt32(static_cast<uint32_t>(attributes.size()));
    for (const auto& attribute : attributes) {
        serializer.writeUInt8(static_cast<uint8_t>(attribute.kind));
        serializer.writeUInt8(static_cast<uint8_t>(attribute.disabled));
        serializer.writeString(attribute.key);
        serializer.writeString(attribute.value);
    }

    serializer.writeUInt32(static_cast<uint32_t>(children.size()));
    for (const auto& child : children)
        child.write(serializer);

    serializer.writeStringVector(readFields);
    serializer.writeStringVector(writeFields);
}

void EntityDescriptor::read(serializer::SerializerGeneric& serializer) {
    readAtDepth(serializer, 1);
}

// Clearing first makes a reused object hold only what is read now, and leaves this node empty when
// the depth limit is hit. The root is depth 1, so a tree of exactly kMaxReadDepth levels is
// accepted.
void EntityDescriptor::readAtDepth(serializer::SerializerGeneric& serializer, uint32_t depth) {
    name.clear();
    attributes.clear();
    readFields.clear();
    children.clear();
    writeFields.clear();

    if (depth > kMaxReadDepth) {
        serializer.markFailed();
        return;
    }

    serializer.readString(name);

    uint32_t count = 0;
    serializer.readCount(count);
    // The failure test ends the loop after a failed read, whatever the count says. The entry being
    // read at that moment is still appended, so the contents count only if the serializer has not
    // failed.
    for (uint32_t i = 0; i < count && !serializer.hasFailed(); ++i) {
        uint8_t kind = 0;
        uint8_t disabled = 0;
        EntityAttribute attribute;
        serializer.readUInt8(kind);
        serializer.readUInt8(disabled);
        serializer.readString(attribute.key);
        serializer.readString(attribute.value);
        attribute.kind = kind;
        attribute.disabled = disabled;
        attributes.push_back(std::move(attribute));
    }

    count = 0;
    serializer.readCount(count);
    for (uint32_t i = 0; i < count && !serializer.hasFailed(); ++i) {
        children.emplace_back();
        // All levels share one serializer, so a failure deep in the tree also stops the loops of
        // the levels above.
        children.back().readAtDepth(serializer, depth + 1);
    }

    serializer.readStringVector(readFields);
    serializer.readStringVector(writeFields);
}

bool EntityDescriptor::operator==(const EntityDescriptor& other) const {
    return name == other.name && attributes == other.attributes && readFields == other.readFields &&
           children == other.children && writeFields == other.writeFields;
}

}  // namespace framework::commands
