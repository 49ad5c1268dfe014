#pragma once

#include "framework/datamodel/SettingsGroup.h"

#include <cstdint>
#include <map>
#include <string>

namespace framework::database {

// Settings held in memory as integers, by key.
class SettingsValueStore {
public:
    explicit SettingsValueStore(std::map<std::string, std::int32_t> values = {});

    // Stores every setting of the group, its value read as a leading decimal
    // integer (0 when there is none); missing keys are added.
    bool setValues(const datamodel::SettingsGroup& group);
    // Sets every stored key and value (as decimal text) in the group, in key order.
    bool getValues(datamodel::SettingsGroup& group) const;

private:
    std::map<std::string, std::int32_t> values;
};

}  // namespace framework::database
