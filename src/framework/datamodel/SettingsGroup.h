#pragma once

#include "framework/datamodel/Setting.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::datamodel {

// A named group of device settings, such as "ProductInfo" or "SystemState".
struct SettingsGroup {
    static constexpr const char* kEntityKey = "settingsGroup";

    std::string name;
    bool readonly = false;  // travels after the settings
    std::vector<Setting> settings;

    SettingsGroup() = default;
    explicit SettingsGroup(std::string name_);
    SettingsGroup(std::string name_, std::vector<Setting> settings_);

    // The value of the first setting with exactly this key; empty when none has it.
    std::string getSettingValue(std::string key) const;
    // That value read as a decimal integer; -1 when it is empty or missing.
    int32_t getSettingIntValue(std::string key) const;
    // Whether some setting has exactly this key, also with an empty value.
    bool hasSetting(std::string key) const;

    // Replaces the whole setting with the same key (texts and allowed values),
    // or appends it when no setting has that key.
    void setSetting(const Setting& setting);
    // setSetting with a setting of only this key and value.
    void setSettingValue(const std::string& key, const std::string& value);
    // The value written as decimal text.
    void setSettingValue(const std::string& key, int32_t value);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("name", self.name);
        v.field("settings", self.settings);
        v.field("readonly", self.readonly);
    }

private:
    const Setting* findSetting(const std::string& key) const;
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::SettingsGroup> {
    static constexpr const char* kWord = "struct framework::datamodel::SettingsGroup";
};
