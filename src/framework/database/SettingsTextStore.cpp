/*
 * Copies its stored texts into a caller's settings group, key by key; an empty store leaves the
 * group unchanged and still reports true.
 */
#include "framework/database/SettingsTextStore.h"

#include <utility>

namespace framework::database {

SettingsTextStore::SettingsTextStore(std::map<std::string, std::string> values_) : values(std::move(values_)) {}

bool SettingsTextStore::getSettings(datamodel::SettingsGroup& group) const {
    for (const auto& [key, value] : values)
        group.setSettingValue(key, value);
    return true;
}

}  // namespace framework::database
