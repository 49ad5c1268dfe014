#pragma once

#include <juce_core/juce_core.h>

namespace cloudsdk {

// A stored object of the backend, held as its JSON object. The object shares
// that JSON object with the response it came from. Reads and writes of its
// properties take `propertiesLock`: the signed-in user is changed on the
// account's thread while the pages read it on the message thread.
class ParseObject : public juce::ReferenceCountedObject {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ParseObject>;

    explicit ParseObject(const juce::var& json);
    ~ParseObject() override;

    juce::DynamicObject* getDynamicObject() const { return properties.getDynamicObject(); }
    juce::var get(const juce::Identifier& name) const;
    juce::var get(const juce::String& name) const;
    juce::var get(const char* name) const { return get(juce::String(name)); }
    void set(const juce::Identifier& name, const juce::var& value);

    juce::String getObjectId() const;
    void setUpdatedAt(const juce::String& updatedAt);

    const juce::Identifier& getClassName() const { return className; }

protected:
    juce::var properties;
    juce::Identifier className;

private:
    mutable juce::CriticalSection propertiesLock;

    JUCE_DECLARE_NON_COPYABLE(ParseObject)
};

// A pointer value: "__type" "Pointer", then the class name and the object id.
juce::var makePointer(const juce::String& className, const juce::String& objectId);

}  // namespace cloudsdk
