#pragma once

#include "cloud/cloudsdk/Keys.h"
#include "cloud/cloudsdk/ParseObject.h"
#include "cloud/cloudsdk/ParseRequest.h"

namespace cloudsdk {

// A request that carries query constraints; its answers are read as T. The
// body property "where" holds the constraint object itself, so constraints
// added later are sent too (as the URL parameter "where" of a GET).
template <class T>
class ParseQuery : public ParseRequest {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ParseQuery>;

    explicit ParseQuery(ClientConfiguration* configuration = getGlobalConfiguration()) : ParseRequest(configuration) {}

    ParseQuery& whereEqualTo(const juce::Identifier& key, const juce::var& value) {
        getWhere().setProperty(key, value);
        return *this;
    }

    ParseQuery& whereEqualToPointer(const juce::Identifier& key, const juce::String& className,
                                    const juce::String& objectId) {
        return whereEqualTo(key, makePointer(className, objectId));
    }

private:
    juce::DynamicObject& getWhere() {
        if (where == nullptr) {
            where = new juce::DynamicObject();
            set(keys::query::where, juce::var(where.get()));
        }
        return *where;
    }

    juce::DynamicObject::Ptr where;
};

}  // namespace cloudsdk
