#include "framework/text/JsonText.h"

#include <limits>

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

}  // namespace

// The framework's JSON reader gathers a number's digits in a 64-bit integer
// and an exponent's in a 32-bit one, without a bound (undefined behaviour past
// 18 and 9 digits), so a longer digit run outside the strings is refused.
bool JsonText::hasUnreadableNumber(const juce::String& text) {
    juce::juce_wchar quote = 0;
    bool escaped = false;
    int digits = 0;
    int limit = kMaxDigits;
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
        if (juce::CharacterFunctions::isDigit(c)) {
            if (++digits > limit)
                return true;
            continue;
        }
        const bool exponentSign = (c == '+' || c == '-') && limit == kMaxExponentDigits && digits == 0;
        if (c == '-' && !exponentSign && !digitFollows(p))
            return true;
        if (!exponentSign) {
            digits = 0;
            limit = (c == 'e' || c == 'E') ? kMaxExponentDigits : kMaxDigits;
        }
        if (c == '"' || c == '\'')
            quote = c;
    }
    return false;
}

bool JsonText::isNestedDeeperThan(const juce::String& text, int maxDepth) {
    juce::juce_wchar quote = 0;
    bool escaped = false;
    int depth = 0;
    for (auto p = text.getCharPointer(); !p.isEmpty();) {
        const auto c = p.getAndAdvance();
        if (quote != 0) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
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

juce::Result JsonText::parse(const juce::String& text, juce::var& result) {
    result = juce::var();
    if (hasUnreadableNumber(text))
        return juce::Result::fail("The text holds a number that cannot be read");
    if (isNestedDeeperThan(text, kMaxDepth))
        return juce::Result::fail("The text is nested too deeply");
    const auto parsed = juce::JSON::parse(text, result);
    if (parsed.failed())
        result = juce::var();
    return parsed;
}

}  // namespace framework::text
