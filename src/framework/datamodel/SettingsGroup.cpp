/*
 * Finds and updates settings by a linear search for an exact key. Lookups go through findSetting
 * and changes end in setSetting; both take the first match, so a later duplicate in the list is
 * neither read nor replaced.
 */
#include "framework/datamodel/SettingsGroup.h"

#include <algorithm>
#include <string>
#include <utility>

namespace framework::datamodel {

SettingsGroup::SettingsGroup(std::string name_) : name(std::move(name_)) {}

SettingsGroup::SettingsGroup(std::string name_, std::vector<Setting> settings_)
    : name(std::move(name_)), settings(std::move(settings_)) {}

std::string SettingsGroup::getSettingValue(std::string key) const {
    const Setting* setting = findSetting(key);
    return setting == nullptr ? std::string() : setting->value;
}

int32_t SettingsGroup::getSettingIntValue(std::string key) const {
    const std::string value = getSettingValue(std::move(key));
    // Non-empty text without a number, such as "abc", gives 0, not -1. A stored "-1" looks like a
    // missing setting, so hasSetting is needed to tell them apart.
    return value.empty() ? -1 : Setting::parseLeadingInt(value);
}

bool SettingsGroup::hasSetting(std::string key) const {
    return findSetting(key) != nullptr;
}

void SettingsGroup::setSetting(const Setting& setting) {
    const auto it =
        std::find_if(settings.begin(), settings.end(), [&setting](const Setting& s) { return s.key == setting.key; });
    if (it == settings.end())
        settings.push_back(setting);
    else
        *it = setting;
}

void SettingsGroup::setSettingValue(const std::string& key, const std::string& value) {
    // Replacing an existing setting this way also clears its type, unit, range, descriptions and
    // allowed values.
    setSetting(Setting(key, value));
}

void SettingsGroup::setSettingValue(const std::string& key, int32_t value) {
    setSettingValue(key, std::to_string(value));
}

// The pointer refers into the vector, so appending a setting can invalidate it.
const Setting* SettingsGroup::findSetting(const std::string& key) const {
    const auto it = std::find_if(settings.begin(), settings.end(), [&key](const Setting& s) { return s.key == key; });
    return it == settings.end() ? nullptr : &*it;
}

}  // namespace framework::datamodel
