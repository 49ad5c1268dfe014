#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace framework::database {

// The plain records that the full access object (DBal) fills from its queries.
// Fields are in the order of the columns they are read from.

// The preset data field of a row: the stored blob, at most this many bytes.
constexpr std::size_t kPresetDataCapacity = 1024;
using PresetDataField = std::array<std::uint8_t, kPresetDataCapacity>;

struct EffectTypeRow {
    std::string shortName;
    std::string typeName;
    std::int32_t id = 0;
    std::string defaultScId;
    bool singleton = false;
    std::int32_t showInScFxList = 0;
    std::int32_t hasTapTempo = 0;
};

struct SonocraftRow {
    std::string scName;
    std::string scId;
    bool isDefault = false;  // the preset is its effect type's default
    bool builtIn = false;
    bool deleted = false;
};

struct ScFxRow {
    std::int32_t id = 0;
    std::string scFxName;
    std::string shortName;
    std::string typeName;
    std::string defaultScId;
    bool singleton = false;
    std::int32_t switchBehaviourId = 0;
    bool showEditParameters = false;
    bool showScList = false;
    bool showInScFxList = false;
    bool hasTapTempo = false;
};

struct SonocraftDataRow {
    std::int32_t slot = 0;
    std::string scId;
    PresetDataField data{};
    std::uint32_t length = 0;  // bytes of the stored blob
};

struct SonocraftArtistRow {
    std::string scName;
    std::string scId;
    PresetDataField data{};
    std::uint32_t length = 0;
    std::string artistId;
    std::string artistName;
};

// A board; the slot-assignment query fills id with the board number, name
// with the preset id and number with the slot.
struct BoardRow {
    std::int32_t id = 0;
    std::string name;
    std::int32_t number = 0;
};

struct SlotChainRow {
    std::int32_t boardId = 0;
    std::int32_t scFxId = 0;
    std::string scId;
    std::int32_t slot = 0;
    std::int32_t chainPosition = 0;
    bool singleton = false;
};

struct AuxChainRow {
    std::int32_t boardId = 0;
    std::int32_t scFxId = 0;
    std::string scId;
    std::int32_t auxSlotId = 0;
    std::int32_t priority = 0;
    std::int32_t afterSlotInChain = 0;
    std::int32_t followScFx = 0;
    std::int32_t followType = 0;
    std::int32_t slotChainPosition = 0;
    bool singleton = false;
};

struct AuxFxStateRow {
    std::int32_t boardId = 0;
    std::int32_t auxSlotId = 0;
    std::int32_t afterSlotInChain = 0;
    std::int32_t priority = 0;
    std::int32_t followScFx = 0;
    std::int32_t followType = 0;
};

struct SlotUiRow {
    std::int32_t scFxId = 0;
    std::string scId;
    std::int32_t boardId = 0;
    std::int32_t slot = 0;
    std::int32_t showEditParameters = 0;
    std::int32_t showScList = 0;
};

// One row of the scFxInfoForBoards view.
struct ScFxInfo {
    std::int32_t boardId = 0;
    std::string boardName;
    std::string scFxShortName;
    std::string scFxTypeName;
    std::int32_t scFxId = 0;
    std::string scName;
    std::string scId;
    std::string artistName;
    std::int32_t slot = 0;
    std::int32_t chainPosition = 0;
    std::int32_t sensorValue = 0;
    std::int32_t switchBehaviourId = 0;
    std::int32_t hasTapTempo = 0;
    std::int32_t tapTempo = 0;
    std::int32_t tempoSync = 0;
    bool singleton = false;
};

struct GlobalSensorMapRow {
    std::int32_t boardId = 0;
    std::int32_t slotId = 0;
    std::int32_t globalSensorId = 0;
    std::int32_t globalSensorTypeId = 0;
    std::int32_t sensorId = 0;
    std::int32_t sensorType = 0;
};

struct ScFxSensorLabelRow {
    std::int32_t scFxId = 0;
    std::int32_t sensorId = 0;
    std::int32_t sensorType = 0;
    std::string label;
};

// A setting; the descriptive texts and allowed values are not filled by the
// board database queries.
struct SettingRow {
    std::string key;
    std::string value;
    std::string groupName;
    std::string type;
    std::string unit;
    std::string rangeMin;
    std::string rangeMax;
    std::string descriptionShort;
    std::string descriptionLong;
    std::vector<std::string> allowedValues;
    bool readOnly = false;
    bool groupReadOnly = false;
};

struct TapTempoSetting {
    // 1: one tap tempo per board; 2: one for the whole system; else none.
    std::uint8_t tapTempoType = 0;
    std::int32_t tapTempo = 0;
};

struct OverrideRow {
    std::string scId;
    std::int32_t slot = 0;
    bool isTemp = false;
};

}  // namespace framework::database
