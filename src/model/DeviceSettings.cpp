/*
 * Merges incoming settings groups into the stored ones in two passes under the lock, and answers
 * lookups by scanning the group names and then the keys in order.
 */
#include "model/DeviceSettings.h"

namespace model {

using framework::datamodel::Setting;
using framework::datamodel::SettingsGroup;

void DeviceSettings::merge(const std::vector<SettingsGroup>& incoming) {
    const juce::ScopedLock scoped(lock);
    // The first merge copies the list as it comes, so nothing is matched by name or key yet.
    if (groups.empty()) {
        groups = incoming;
        return;
    }

    for (const auto& group : incoming) {
        bool known = false;
        // The scan does not stop at the first match, so every stored group of this name receives
        // the missing keys.
        for (auto& own : groups) {
            if (own.name != group.name)
                continue;
            known = true;
            for (const auto& setting : group.settings)
                if (!own.hasSetting(setting.key))
                    own.settings.push_back(setting);
        }
        if (!known)
            groups.push_back(group);
    }

    // The second pass replaces whole settings, not just their values. With A=1 stored and A=2, B=3
    // incoming, the first pass appends B and this one turns A into 2. If a key comes twice, the
    // later setting wins.
    for (auto& own : groups)
        for (const auto& group : incoming)
            if (own.name == group.name)
                for (auto& setting : own.settings)
                    for (const auto& update : group.settings)
                        if (setting.key == update.key)
                            setting = update;
}

void DeviceSettings::clear() {
    const juce::ScopedLock scoped(lock);
    groups.clear();
}

// The output is written only when a group holds the key, so the caller's value survives a failed
// lookup.
bool DeviceSettings::getSettingValueIndex(const juce::String& group, const juce::String& key, int& value) const {
    for (const auto& own : groups) {
        if (own.name == group.toStdString() && own.hasSetting(key.toStdString())) {
            value = own.getSettingIntValue(key.toStdString());
            return true;
        }
    }
    return false;
}

bool DeviceSettings::getOnOffSettingCaptions(const juce::String& group, const juce::String& key,
                                             juce::String& onCaption, juce::String& offCaption) const {
    for (const auto& own : groups) {
        if (own.name != group.toStdString())
            continue;
        for (const auto& setting : own.settings) {
            // A setting with another number of allowed values does not end the search; later
            // settings and later groups of the same name are still tried.
            if (setting.key != key.toStdString() || setting.allowedValues.size() != 2)
                continue;
            for (const auto& allowed : setting.allowedValues) {
                if (allowed.value == "0")
                    offCaption = juce::String(allowed.name);
                else if (allowed.value == "1")
                    onCaption = juce::String(allowed.name);
            }
            return true;
        }
    }
    return false;
}

bool DeviceSettings::setSettingValue(const juce::String& group, const juce::String& key, int value) {
    for (auto& own : groups) {
        if (own.name != group.toStdString() || !own.hasSetting(key.toStdString()))
            continue;
        for (auto& setting : own.settings)
            if (setting.key == key.toStdString())
                setting.value = std::to_string(value);
        return true;
    }
    return false;
}

}  // namespace model
