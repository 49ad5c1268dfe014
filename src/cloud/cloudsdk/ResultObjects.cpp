/*
 * Ties preset objects to their backend class and reads single fields from other replies.
 */
#include "cloud/cloudsdk/ResultObjects.h"

#include "cloud/cloudsdk/Keys.h"

namespace cloudsdk {

Sonocraft::Sonocraft(const juce::var& json) : ParseObject(json) {
    className = keys::sonocraft::className;
}

// Tests for an empty name because juce::Identifier asserts on one.
juce::var ParseGenericResultObject::get(const juce::String& name) const {
    auto* object = properties.getDynamicObject();
    return object != nullptr && name.isNotEmpty() ? object->getProperty(juce::Identifier(name)) : juce::var();
}

}  // namespace cloudsdk
