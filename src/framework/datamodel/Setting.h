#pragma once

#include "framework/datamodel/SettingsAllowedValue.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::datamodel {

// One device setting. Every field is text, numbers included.
struct Setting {
    static constexpr const char* kEntityKey = "setting";

    std::string key;
    std::string value;
    std::string type;
    std::string unit;
    std::string rangeMin;
    std::string rangeMax;
    std::string descriptionShort;
    std::string descriptionLong;
    std::vector<SettingsAllowedValue> allowedValues;

    Setting() = default;
    explicit Setting(std::string key_);
    Setting(std::string key_, std::string value_);
    Setting(std::string key_, std::string value_, std::string type_, std::string unit_, std::string rangeMin_,
            std::string rangeMax_, std::string descriptionShort_, std::string descriptionLong_);

    // `value` read as a decimal integer: leading blanks, an optional sign,
    // then digits; 0 when no digit follows.
    int32_t getValueAsInt() const;

    void addAllowedValue(SettingsAllowedValue allowedValue);

    // The leading decimal integer of a text, as getValueAsInt reads it;
    // saturated to the 32-bit range.
    static int32_t parseLeadingInt(const std::string& text);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("key", self.key);
        v.field("value", self.value);
        v.field("type", self.type);
        v.field("unit", self.unit);
        v.field("rangeMin", self.rangeMin);
        v.field("rangeMax", self.rangeMax);
        v.field("descriptionShort", self.descriptionShort);
        v.field("descriptionLong", self.descriptionLong);
        v.field("allowedValues", self.allowedValues);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::Setting> {
    static constexpr const char* kWord = "struct framework::datamodel::Setting";
};
