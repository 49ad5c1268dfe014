/*
 * Keeps integer settings by key, filling them from one settings group and writing them out to
 * another.
 */
#include "framework/database/SettingsValueStore.h"

#include <utility>

namespace framework::database {

SettingsValueStore::SettingsValueStore(std::map<std::string, std::int32_t> values_) : values(std::move(values_)) {}

bool SettingsValueStore::setValues(const datamodel::SettingsGroup& group) {
    // When a key occurs twice in the group, the later setting wins.
    for (const datamodel::Setting& setting : group.settings)
        values[setting.key] = setting.getValueAsInt();
    return true;
}

bool SettingsValueStore::getValues(datamodel::SettingsGroup& group) const {
    for (const auto& [key, value] : values)
        group.setSettingValue(key, value);
    return true;
}

}  // namespace framework::database
