/*
 * Turns times into UTC text stamps and back. Writing splits the milliseconds since 1970 into whole
 * seconds and a remainder and prints them at fixed positions. Reading first tries exactly that
 * shape, character by character, and leaves every other text to JUCE's ISO 8601 parser.
 */
#include "appdatabase/Stamp.h"

#include <cstdio>
#include <ctime>

namespace appdatabase {

juce::String Stamp::fromTime(juce::Time time) {
    const juce::int64 millis = time.toMilliseconds();
    juce::int64 seconds = millis / 1000;
    juce::int64 fraction = millis % 1000;
    // Integer division rounds toward zero, so a time before 1970 leaves a negative remainder: -1
    // ms gives 0 s and -1, which becomes -1 s and 999 and prints as 23:59:59.999 of the day
    // before.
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
    // The seconds field is six wide with leading zeros and three decimals: 5 s and 7 ms print as
    // 05.007.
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

namespace {

// The value of the count digits at text, or -1 when one is not a digit.
int digitsAt(const char* text, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The form fromTime writes, "YYYY-MM-DDTHH:MM:SS.mmmZ", read by position; every
// preset read parses two of them. False for any other text.
bool parseWrittenForm(const char* text, juce::Time& time) {
    // A '0' in the shape accepts any character here, and digitsAt checks those places afterwards.
    // The test for the terminator comes first, so a shorter text ends the loop before anything
    // past its end is read.
    static constexpr char kShape[] = "0000-00-00T00:00:00.000Z";
    for (int i = 0; i < 24; ++i)
        if (text[i] == 0 || (kShape[i] != '0' && text[i] != kShape[i]))
            return false;
    if (text[24] != 0)
        return false;
    const int year = digitsAt(text, 4);
    const int month = digitsAt(text + 5, 2);
    const int day = digitsAt(text + 8, 2);
    const int hours = digitsAt(text + 11, 2);
    const int minutes = digitsAt(text + 14, 2);
    const int seconds = digitsAt(text + 17, 2);
    const int millis = digitsAt(text + 20, 3);
    if (year < 0 || month < 0 || day < 0 || hours < 0 || minutes < 0 || seconds < 0 || millis < 0)
        return false;
    // The same construction as juce::Time::fromISO8601 ends in.
    time = juce::Time(year, month - 1, day, hours, minutes, 0, millis + 1000 * seconds, false);
    return true;
}

}  // namespace

juce::Time Stamp::parse(const char* utf8) {
    if (utf8 == nullptr || *utf8 == 0)
        return {};
    juce::Time time;
    if (parseWrittenForm(utf8, time))
        return time;
    return juce::Time::fromISO8601(juce::StringRef(juce::CharPointer_UTF8(utf8)));
}

}  // namespace appdatabase
