#pragma once

#include <juce_core/juce_core.h>

namespace cloudsdk {

// The record of one exchange with the backend, as `RestRequest::perform`
// leaves it. Holds the request's header block: never log it.
struct RestResponse {
    juce::String error;                   // empty when the exchange went through and the body parsed
    juce::StringPairArray headers{true};  // response headers, keys compared without case
    juce::var json;                       // the parsed body; void when there is none
    juce::String body;                    // leading white space removed
    int statusCode = 500;                 // 500 until performed; 400 for a body that is not JSON
    juce::String url;                     // with its query string
    juce::String requestHeaders;          // the header block that was sent
    juce::String method;
    bool requestSent = false;  // the request reached the server, answered or not
};

}  // namespace cloudsdk
