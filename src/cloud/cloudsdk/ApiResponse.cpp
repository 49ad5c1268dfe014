/*
 * Turns one raw exchange into a verdict: the record is copied into the response's own fields, then
 * status, JSON shape and body text decide success, retry and error. The values handed back are
 * what the result objects are built from, and a success may come with none. An exchange without an
 * answer keeps status 0 and ends with neither success nor an error text.
 */
#include "cloud/cloudsdk/ApiResponse.h"

#include "cloud/cloudsdk/Keys.h"

namespace cloudsdk {

namespace {

const juce::Identifier kResults{"results"};
const juce::Identifier kCode{"code"};

// The leading decimal digits of the text, 0 without any. Nine digits at most,
// so an outsized code cannot overflow.
int leadingInteger(const juce::String& text) {
    int value = 0;
    // Stops at the first other character: "101x" gives 101, "-1" gives 0.
    for (int i = 0; i < text.length() && i < 9 && juce::CharacterFunctions::isDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

void ApiResponseBase::getError(juce::String* message, int* code) const {
    if (message != nullptr)
        *message = errorMessage;
    if (code != nullptr)
        *code = errorCode;
}

juce::Array<juce::var> ApiResponseBase::judge(const RestResponse& response) {
    requestHeaders = response.requestHeaders;
    method = response.method;
    url = response.url;
    body = response.body;
    json = response.json;
    statusCode = response.statusCode;
    requestSent = response.requestSent;

    juce::Array<juce::var> found;
    juce::String message = "Unknown error";
    auto* object = json.getDynamicObject();

    if ((statusCode == 200 || statusCode == 201) && !json.isVoid()) {
        // An empty object confirms the request without a value; the last branch below would not
        // accept it, having no properties to find.
        if (body.trim() == "{}") {
            success = true;
        } else if (object != nullptr && object->hasProperty(keys::object::objectId)) {
            found.add(json);
            success = true;
        } else if (object != nullptr && object->getProperty(kResults).isArray()) {
            for (const auto& element : *object->getProperty(kResults).getArray())
                found.add(element);
            success = true;
        } else if (object != nullptr && !object->getProperties().isEmpty()) {
            found.add(json);
            success = true;
        }
    }

    // Checked whatever the status, so a 200 page can ask for a retry too, but its message is used
    // only from status 400 on.
    if (body.startsWithChar('<')) {
        retry = body.contains("500 ");
        message = retry ? "Internal error 500 - try again" : "Server returned HTML, not error 500";
    }

    if (statusCode > 399) {
        errorMessage = object != nullptr && object->hasProperty(keys::object::error)
                           ? object->getProperty(keys::object::error).toString()
                           : message;
        errorCode = object != nullptr ? leadingInteger(object->getProperty(kCode).toString()) : 0;
    }
    return found;
}

}  // namespace cloudsdk
