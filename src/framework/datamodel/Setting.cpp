/*
 * Builds settings from text and reads integers back out of it. getValueAsInt and
 * SettingsGroup::getSettingIntValue share parseLeadingInt, which reports no errors: text without
 * leading digits gives 0, just as a real "0" does.
 */
#include "framework/datamodel/Setting.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

namespace framework::datamodel {

Setting::Setting(std::string key_) : key(std::move(key_)) {}

Setting::Setting(std::string key_, std::string value_) : key(std::move(key_)), value(std::move(value_)) {}

Setting::Setting(std::string key_, std::string value_, std::string type_, std::string unit_, std::string rangeMin_,
                 std::string rangeMax_, std::string descriptionShort_, std::string descriptionLong_)
    : key(std::move(key_)),
      value(std::move(value_)),
      type(std::move(type_)),
      unit(std::move(unit_)),
      rangeMin(std::move(rangeMin_)),
      rangeMax(std::move(rangeMax_)),
      descriptionShort(std::move(descriptionShort_)),
      descriptionLong(std::move(descriptionLong_)) {}

int32_t Setting::getValueAsInt() const {
    return parseLeadingInt(value);
}

void Setting::addAllowedValue(SettingsAllowedValue allowedValue) {
    allowedValues.push_back(std::move(allowedValue));
}

int32_t Setting::parseLeadingInt(const std::string& text) {
    size_t pos = 0;
    // The cast matters because std::isspace is undefined for negative char values, which non-ASCII
    // bytes can have.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    // One sign at most is taken, so "--5" stops at the second sign and gives 0.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    // Accumulated as a magnitude, capped one above the largest positive value
    // so that both ends of the range are reachable and nothing overflows.
    constexpr int64_t kMagnitudeCap = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    // 64 bits leave room for the cap times ten plus a digit, so clamping after each step is early
    // enough.
    int64_t magnitude = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos)
        magnitude = std::min(kMagnitudeCap, magnitude * 10 + (text[pos] - '0'));

    // "-2147483648" uses the full cap, while "2147483648" is cut to 2147483647 below.
    if (negative)
        return static_cast<int32_t>(-magnitude);
    return static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
}

}  // namespace framework::datamodel
