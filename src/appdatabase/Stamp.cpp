#include "appdatabase/Stamp.h"

#include <cstdio>
#include <ctime>

namespace appdatabase {

juce::String Stamp::fromTime(juce::Time time) {
    const juce::int64 millis = time.toMilliseconds();
    juce::int64 seconds = millis / 1000;
    juce::int64 fraction = millis % 1000;
    if (fraction < 0) {
        fraction += 1000;
        --seconds;
    }
    const std::time_t asTimeT = static_cast<std::time_t>(seconds);
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &asTimeT);
#else
    gmtime_r(&asTimeT, &utc);
#endif
    char text[48];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%06.03fZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec + static_cast<double>(fraction) / 1000.0);
    return juce::String(text);
}

juce::String Stamp::now() {
    return fromTime(juce::Time::getCurrentTime());
}

juce::String Stamp::zero() {
    return fromTime(juce::Time());
}

juce::Time Stamp::parse(const juce::String& text) {
    return parse(text.toRawUTF8());
}

juce::Time Stamp::parse(const char* utf8) {
    if (utf8 == nullptr || *utf8 == 0)
        return {};
    return juce::Time::fromISO8601(juce::StringRef(juce::CharPointer_UTF8(utf8)));
}

}  // namespace appdatabase
