// The content service's version answer: the input as the whole answer, and
// as the text inside each field of an otherwise sound answer.

#include "cloud/content/ContentUpdater.h"
#include "framework/text/Utf8Text.h"

#include <cstddef>
#include <cstdint>

namespace {

const char* const kFields[] = {"a:EarliestCompatibleVersion", "a:LatestVersion", "a:LatestVersionString", "a:Messages1",
                               "a:Values1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Text reaches these functions only as valid UTF-8 (the transport and the XML reader see to it).
    const auto text = framework::text::Utf8Text::repair(reinterpret_cast<const char*>(data), size);

    cloud::AppVersionInfo info;
    cloud::ContentUpdater::parseVersionsAndInfo(text, info);
    cloud::ContentUpdater::isNewerThanThisBuild(text);

    for (const auto* field : kFields) {
        const auto answer = juce::String("<GetVersionsAndInfoResult xmlns:a=\"urn:x\"><") + field + ">" + text + "</" +
                            field + "></GetVersionsAndInfoResult>";
        cloud::AppVersionInfo fieldInfo;
        if (cloud::ContentUpdater::parseVersionsAndInfo(answer, fieldInfo))
            cloud::ContentUpdater::isNewerThanThisBuild(fieldInfo.latestVersionString);
    }
    return 0;
}
