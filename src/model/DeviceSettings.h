#pragma once

#include "framework/datamodel/SettingsGroup.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace model {

// The model's copy of the connected pedal's settings groups. Groups learnt
// from a device are merged in and stay until cleared; nothing is ever
// removed by a merge. `lock` is held for a whole merge; the message-thread
// readers read without it.
class DeviceSettings {
public:
    // The first time a copy of the groups; afterwards every unknown group is
    // appended, every unknown key appended to the groups of that name, and
    // every known key takes the incoming setting's fields in place.
    void merge(const std::vector<framework::datamodel::SettingsGroup>& incoming);
    void clear();
    const std::vector<framework::datamodel::SettingsGroup>& getGroups() const { return groups; }

    // The value of the first group of that name holding the key, as an
    // integer (-1 for an empty value); false when no group holds it.
    bool getSettingValueIndex(const juce::String& group, const juce::String& key, int& value) const;
    // From the first setting of that key with exactly two allowed values: the
    // names of the values "1" and "0" (a caption whose value is absent is left
    // as it was); false when no setting qualifies.
    bool getOnOffSettingCaptions(const juce::String& group, const juce::String& key, juce::String& onCaption,
                                 juce::String& offCaption) const;
    // Every setting of that key in the first group of that name holding it
    // takes the value as decimal text; false when no group holds it.
    bool setSettingValue(const juce::String& group, const juce::String& key, int value);

private:
    juce::CriticalSection lock;
    std::vector<framework::datamodel::SettingsGroup> groups;
};

}  // namespace model
