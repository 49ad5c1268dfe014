#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>
#include <utility>

namespace framework::datamodel {

// One value of a setting's fixed list of values.
struct SettingsAllowedValue {
    static constexpr const char* kEntityKey = "settingsAllowedValue";

    std::string value;  // in the form a setting's value holds it
    std::string name;
    uint32_t order = 0;

    SettingsAllowedValue() = default;
    SettingsAllowedValue(std::string value_, std::string name_, uint32_t order_)
        : value(std::move(value_)), name(std::move(name_)), order(order_) {}

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("value", self.value);
        v.field("name", self.name);
        v.field("order", self.order);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::SettingsAllowedValue> {
    static constexpr const char* kWord = "struct framework::datamodel::SettingsAllowedValue";
};
