#pragma once

#include "framework/datamodel/SettingsGroup.h"

#include <map>
#include <string>

namespace framework::database {

// Settings held in memory as text, by key.
class SettingsTextStore {
public:
    explicit SettingsTextStore(std::map<std::string, std::string> values = {});

    // Sets every stored key and value in the group, in key order; a setting
    // with the same key is replaced.
    bool getSettings(datamodel::SettingsGroup& group) const;

private:
    std::map<std::string, std::string> values;
};

}  // namespace framework::database
