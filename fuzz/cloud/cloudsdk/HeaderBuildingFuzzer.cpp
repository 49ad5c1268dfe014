// Texts from outside (an application id, a session token, a header of the
// caller's) built into a request's headers: whatever they hold, the header
// block has exactly one line per header, each "Name: value" of printable
// characters, or the request refuses to go.
#include "cloud/cloudsdk/ClientConfiguration.h"
#include "cloud/cloudsdk/RestRequest.h"
#include "framework/text/Utf8Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Outside bytes become text as the client makes them: malformed UTF-8 repaired.
juce::String textOf(const uint8_t* data, size_t size) {
    return framework::text::Utf8Text::repair(reinterpret_cast<const char*>(data), size);
}

// Splits the bytes at the first two 0xff bytes into three texts.
juce::StringArray splitIntoThree(const uint8_t* data, size_t size) {
    juce::StringArray parts;
    size_t start = 0;
    for (size_t i = 0; i <= size && parts.size() < 2; ++i)
        if (i == size || data[i] == 0xff) {
            parts.add(textOf(data + start, i - start));
            start = i + 1;
        }
    const auto rest = start < size ? size - start : 0;
    parts.add(textOf(data + start, rest));
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto texts = splitIntoThree(data, size);
    cloudsdk::ClientConfiguration configuration;
    configuration.setServerUrl("http://127.0.0.1:9/parse");
    configuration.setApplicationId(texts[0]);
    configuration.setSessionToken(texts[1]);
    cloudsdk::RestRequest request(&configuration);
    cloudsdk::makeRequestHeaders(configuration, request);
    request.setHeader("X-Caller", texts[2]);

    const auto& headers = request.getHeaders();
    const auto block = cloudsdk::makeHeaderBlock(headers);
    if (block.containsChar('\r'))
        std::abort();
    const auto lines = juce::StringArray::fromTokens(block, "\n", {});
    // The block ends in a line feed: one empty piece after the last line.
    if (lines.size() != headers.size() + 1 || lines[lines.size() - 1].isNotEmpty())
        std::abort();
    for (int i = 0; i < headers.size(); ++i)
        if (!cloudsdk::isHeaderValue(lines[i]) || !lines[i].startsWith(headers.getAllKeys()[i] + ": "))
            std::abort();
    // A text that could not go into a header keeps the request from going.
    const bool allSendable =
        cloudsdk::isHeaderValue(texts[0]) && cloudsdk::isHeaderValue(texts[1]) && cloudsdk::isHeaderValue(texts[2]);
    if (request.hasRefusedHeader() == allSendable)
        std::abort();
    return 0;
}
