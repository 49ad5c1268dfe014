// Feeds arbitrary answer bodies through what the cloud client does with an
// answer: body reading, JSON parsing, the verdict and the result objects.
#include "cloud/cloudsdk/ApiResponse.h"
#include "cloud/cloudsdk/ParseUser.h"
#include "cloud/cloudsdk/ResultObjects.h"
#include "cloud/cloudsdk/RestRequest.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int statuses[] = {0, 200, 201, 204, 400, 404, 500, 502};
    if (size == 0)
        return 0;
    cloudsdk::RestResponse response;
    response.statusCode = statuses[data[0] % 8];
    cloudsdk::readResponseBody(response, juce::MemoryBlock(data + 1, size - 1));

    cloudsdk::ApiResponseArray<cloudsdk::ParseUser> users(response);
    for (auto* user : users.results) {
        user->getObjectId();
        user->getSessionToken();
        user->getEmail();
    }
    cloudsdk::ApiResponseArray<cloudsdk::ParseGenericResultObject> updates(response);
    if (auto* first = updates.first())
        first->get("sessionToken");
    juce::String message;
    int code = 0;
    users.getError(&message, &code);
    return 0;
}
