#pragma once

#include "cloud/cloudsdk/ParseObject.h"

namespace cloudsdk {

// A SonoCraft stored in the backend's preset class.
class Sonocraft : public ParseObject {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Sonocraft>;

    explicit Sonocraft(const juce::var& json);
};

// The JSON object of a reply that is no stored object (an update's reply).
class ParseGenericResultObject : public juce::ReferenceCountedObject {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ParseGenericResultObject>;

    explicit ParseGenericResultObject(const juce::var& json) : properties(json) {}

    juce::var get(const juce::String& name) const;

private:
    juce::var properties;
};

}  // namespace cloudsdk
