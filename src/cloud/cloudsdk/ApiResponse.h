#pragma once

#include "cloud/cloudsdk/RestResponse.h"

#include <juce_core/juce_core.h>

namespace cloudsdk {

// The verdict on one exchange. Holds the request's header block: never log it.
struct ApiResponseBase {
    juce::String requestHeaders;
    juce::String method;
    juce::String url;
    juce::String body;
    juce::var json;
    juce::String errorMessage;  // empty unless the status is 400 or above
    bool success = false;
    bool retry = false;        // an HTML page that mentions error 500: one more attempt is worth it
    bool requestSent = false;  // the request reached the server, answered or not
    int statusCode = 0;        // 0: no answer came
    int errorCode = 0;

    // Copies the error text and code into the out-parameters that are given.
    void getError(juce::String* message = nullptr, int* code = nullptr) const;
    // The server answered (whatever it said).
    bool isAnswered() const { return statusCode != 0; }

protected:
    // Judges the record and returns the JSON values to build results from.
    juce::Array<juce::var> judge(const RestResponse& response);
};

// The verdict together with the result objects of type T.
template <class T>
class ApiResponseArray : public juce::ReferenceCountedObject, public ApiResponseBase {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ApiResponseArray>;

    explicit ApiResponseArray(const RestResponse& response) {
        for (const auto& json : judge(response))
            results.add(new T(json));
        count = results.size();
    }

    T* first() const { return count > 0 ? results.getUnchecked(0) : nullptr; }

    juce::ReferenceCountedArray<T> results;
    int count = 0;
};

}  // namespace cloudsdk
