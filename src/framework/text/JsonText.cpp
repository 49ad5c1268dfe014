#include "framework/text/JsonText.h"

#include <limits>
#include <string>

namespace framework::text {

namespace {

constexpr int kMaxDigits = 18;
constexpr int kMaxExponentDigits = 9;

bool isBlank(juce::juce_wchar c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The framework's reader takes whatever follows a minus sign (after blanks)
// as the first digit, so "-x" would start its number at the value of 'x'.
bool digitFollows(juce::CharPointer_UTF8 p) {
    while (!p.isEmpty() && isBlank(*p))
        ++p;
    return juce::CharacterFunctions::isDigit(*p);
}

// Calls `visit` with every character outside the text's strings (the quote
// that opens one included) and the position after it, as the framework's
// reader sees them: a string's characters, escapes and closing quote are
// passed over. Stops, answering true, as soon as `visit` answers true.
template <typename Visit>
bool anyCharacterOutsideStrings(const juce::String& text, Visit visit) {
    juce::juce_wchar quote = 0;
    bool escaped = false;
    for (auto p = text.getCharPointer(); !p.isEmpty();) {
        const auto c = p.getAndAdvance();
        if (quote != 0) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (visit(c, p))
            return true;
        if (c == '"' || c == '\'')
            quote = c;
    }
    return false;
}

}  // namespace

// The framework's JSON reader gathers a number's digits in a 64-bit integer
// and an exponent's in a 32-bit one, without a bound (undefined behaviour past
// 18 and 9 digits), so a longer digit run outside the strings is refused.
bool JsonText::hasUnreadableNumber(const juce::String& text) {
    int digits = 0;
    int limit = kMaxDigits;
    return anyCharacterOutsideStrings(text, [&](juce::juce_wchar c, juce::CharPointer_UTF8 next) {
        if (juce::CharacterFunctions::isDigit(c))
            return ++digits > limit;
        const bool exponentSign = (c == '+' || c == '-') && limit == kMaxExponentDigits && digits == 0;
        if (c == '-' && !exponentSign && !digitFollows(next))
            return true;
        if (!exponentSign) {
            digits = 0;
            limit = (c == 'e' || c == 'E') ? kMaxExponentDigits : kMaxDigits;
        }
        return false;
    });
}

bool JsonText::isNestedDeeperThan(const juce::String& text, int maxDepth) {
    int depth = 0;
    return anyCharacterOutsideStrings(text, [&](juce::juce_wchar c, juce::CharPointer_UTF8) {
        if (c == '[' || c == '{')
            return ++depth > maxDepth;
        if (c == ']' || c == '}')
            --depth;
        return false;
    });
}

// juce::var narrows a 64-bit integer by truncation and a double by a plain
// cast (undefined past int's range), so the range is checked first.
int JsonText::toInt(const juce::var& value, int fallback) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    if (value.isInt())
        return static_cast<int>(value);
    if (value.isInt64()) {
        const auto number = static_cast<juce::int64>(value);
        return number >= lowest && number <= highest ? static_cast<int>(number) : fallback;
    }
    if (value.isDouble()) {
        const auto number = static_cast<double>(value);
        // NaN fails both comparisons.
        return number > lowest - 1.0 && number < highest + 1.0 ? static_cast<int>(number) : fallback;
    }
    return fallback;
}

namespace {

constexpr size_t kEscapeLength = 6;  // \uXXXX

// The value of the escape "\uXXXX" at `at`; -1 when the bytes from there hold
// no such escape (the text's end included).
int readUnicodeEscape(const char* at, const char* end) {
    if (end - at < static_cast<std::ptrdiff_t>(kEscapeLength) || at[0] != '\\' || at[1] != 'u')
        return -1;
    int value = 0;
    for (size_t i = 2; i < kEscapeLength; ++i) {
        const int digit = juce::CharacterFunctions::getHexDigitValue(static_cast<juce::juce_wchar>(at[i]));
        if (digit < 0)
            return -1;
        value = (value << 4) | digit;
    }
    return value;
}

void appendUtf8(std::string& out, uint32_t codePoint) {
    out += static_cast<char>(0xf0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (codePoint & 0x3f));
}

}  // namespace

juce::String JsonText::joinEscapedSurrogatePairs(const juce::String& text) {
    const char* const begin = text.toRawUTF8();
    const char* const end = begin + text.getNumBytesAsUTF8();
    std::string joined;
    joined.reserve(static_cast<size_t>(end - begin));
    for (const char* p = begin; p < end;) {
        if (*p != '\\') {
            joined += *p++;
            continue;
        }
        const int high = readUnicodeEscape(p, end);
        const int low = high >= 0xd800 && high <= 0xdbff ? readUnicodeEscape(p + kEscapeLength, end) : -1;
        if (low >= 0xdc00 && low <= 0xdfff) {
            appendUtf8(joined, 0x10000u + ((static_cast<uint32_t>(high) - 0xd800u) << 10) +
                                   (static_cast<uint32_t>(low) - 0xdc00u));
            p += 2 * kEscapeLength;
            continue;
        }
        // Any other escape is copied whole, so an escaped backslash is never
        // taken for the start of one.
        joined += *p++;
        if (p < end)
            joined += *p++;
    }
    return juce::String::fromUTF8(joined.data(), static_cast<int>(joined.size()));
}

juce::String JsonText::toString(const juce::var& value, bool allOnOneLine, int maximumDecimalPlaces) {
    return joinEscapedSurrogatePairs(juce::JSON::toString(value, allOnOneLine, maximumDecimalPlaces));
}

juce::Result JsonText::parse(const juce::String& text, juce::var& result) {
    result = juce::var();
    if (hasUnreadableNumber(text))
        return juce::Result::fail("The text holds a number that cannot be read");
    if (isNestedDeeperThan(text, kMaxDepth))
        return juce::Result::fail("The text is nested too deeply");
    const auto parsed = juce::JSON::parse(joinEscapedSurrogatePairs(text), result);
    if (parsed.failed())
        result = juce::var();
    return parsed;
}

}  // namespace framework::text
