/*
 * Wraps a JSON object behind a lock and builds pointer values. The get() and set() overloads lead
 * to one locked access each, and the named accessors go through them. When the JSON is not an
 * object, reads give a void var and writes are dropped.
 */
#include "cloud/cloudsdk/ParseObject.h"

#include "cloud/cloudsdk/Keys.h"

namespace cloudsdk {

ParseObject::ParseObject(const juce::var& json) : properties(json), className(keys::object::emptyClass) {}

ParseObject::~ParseObject() = default;

juce::var ParseObject::get(const juce::Identifier& name) const {
    const juce::ScopedLock lock(propertiesLock);
    auto* object = properties.getDynamicObject();
    return object != nullptr ? object->getProperty(name) : juce::var();
}

// A juce::Identifier must not be empty, so an empty name is answered here.
juce::var ParseObject::get(const juce::String& name) const {
    return name.isNotEmpty() ? get(juce::Identifier(name)) : juce::var();
}

void ParseObject::set(const juce::Identifier& name, const juce::var& value) {
    const juce::ScopedLock lock(propertiesLock);
    if (auto* object = properties.getDynamicObject())
        object->setProperty(name, value);
}

juce::String ParseObject::getObjectId() const {
    return get(keys::object::objectId).toString();
}

void ParseObject::setUpdatedAt(const juce::String& updatedAt) {
    set(keys::object::updatedAt, updatedAt);
}

// The returned var holds the reference that keeps the new object alive.
juce::var makePointer(const juce::String& className, const juce::String& objectId) {
    auto pointer = new juce::DynamicObject();
    pointer->setProperty(keys::query::type, keys::query::pointer.toString());
    pointer->setProperty(keys::query::className, className);
    pointer->setProperty(keys::query::objectId, objectId);
    return juce::var(pointer);
}

}  // namespace cloudsdk
