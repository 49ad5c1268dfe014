#pragma once

#include "framework/commands/EntityAttribute.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::serializer {
class SerializerGeneric;
}

namespace framework::commands {

// The query tree at the start of every create/read/update/delete request body:
// which entity, filtered by which attributes, with which nested entities and
// which fields to read or write.
class EntityDescriptor {
public:
    // Deepest nesting a reader accepts. The deepest tree the system builds has
    // five levels; the margin leaves room for peers without letting a hostile
    // body recurse without bound.
    static constexpr uint32_t kMaxReadDepth = 16;

    EntityDescriptor() = default;
    explicit EntityDescriptor(std::string nodeName);

    // The building operations append and return this node so calls chain.
    // addAttribute, addIntAttribute and addChildToDeepest work on the deepest
    // last descendant (this node when it has no children).
    EntityDescriptor& addAttribute(const std::string& key, const std::string& value);
    EntityDescriptor& addIntAttribute(const std::string& key, int32_t value);
    EntityDescriptor& addChild(const std::string& childName);
    EntityDescriptor& addChildToDeepest(const std::string& childName);
    // node must belong to this tree.
    EntityDescriptor& addModifierSectionChild(EntityDescriptor& node);
    EntityDescriptor& addWriteField(const std::string& field);

    // Lookups on this node only; the first match answers.
    const EntityAttribute* findAttribute(const std::string& key) const;
    std::string getAttributeText(const std::string& key) const;
    // The attribute's leading decimal integer; -1 when absent or disabled.
    // Values outside the 32-bit range saturate at its ends.
    int32_t getAttributeInt(const std::string& key) const;
    const EntityDescriptor* findChild(const std::string& childName) const;
    bool hasChild(const std::string& childName) const;

    // Wire form: name, attributes, children, then read and write fields.
    void write(serializer::SerializerGeneric& serializer) const;
    // Replaces this tree by the one read. A tree deeper than kMaxReadDepth or
    // a count the input cannot hold marks the serializer as failed.
    void read(serializer::SerializerGeneric& serializer);

    bool operator==(const EntityDescriptor& other) const;
    bool operator!=(const EntityDescriptor& other) const { return !(*this == other); }

    std::string name;
    std::vector<EntityAttribute> attributes;
    std::vector<std::string> readFields;
    std::vector<EntityDescriptor> children;
    std::vector<std::string> writeFields;

private:
    EntityDescriptor& deepestLastDescendant();
    void readAtDepth(serializer::SerializerGeneric& serializer, uint32_t depth);
};

}  // namespace framework::commands
