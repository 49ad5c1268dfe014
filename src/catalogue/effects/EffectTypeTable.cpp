/*
 * Builds the effect-type catalogue once and serves lookups by full name from it. The first call to
 * effectTypeTable runs the three append functions in row order; a row's full name comes from the
 * index given to makeRow, so that index has to match the row's position. The lookups scan the
 * finished table from the front and hand out pointers into it, which stay valid because the table
 * is static and const.
 */
#include "catalogue/effects/EffectTypeTable.h"

#include "catalogue/effects/EffectTypeRows.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <utility>

namespace catalogue::effects {

namespace rows {

EffectTypeDefinition makeRow(int rowIndex, const char* shortName, const char* typeName, int32_t effectTypeId,
                             uint32_t colour, uint32_t secondColour) {
    // Rows 0 to 18 carry the board effect names, rows 19 to 52 the pedal model names, in order.
    const auto boardCount = static_cast<int>(framework::datamodel::kBoardEffectModelNames.size());
    EffectTypeDefinition row;
    // With 19 board names, row 18 takes the last of them, row 19 takes pedal name 0 and row 52
    // pedal name 33. An index past the pedal names makes at() throw std::out_of_range.
    row.fullName = rowIndex < boardCount
                       ? framework::datamodel::kBoardEffectModelNames.at(static_cast<size_t>(rowIndex))
                       : framework::datamodel::kPedalModelNames.at(static_cast<size_t>(rowIndex - boardCount));
    row.shortName = shortName;
    row.typeName = typeName;
    row.effectTypeId = effectTypeId;
    row.colour = colour;
    row.secondColour = secondColour;
    return row;
}

EffectTypeDefinition withSections(EffectTypeDefinition row, std::vector<EffectSectionDefinition> sections) {
    row.sections = std::move(sections);
    return row;
}

}  // namespace rows

namespace {
constexpr size_t kRowCount = 53;

std::vector<EffectTypeDefinition> buildEffectTypeTable() {
    std::vector<EffectTypeDefinition> table;
    // Only avoids regrowth while appending; the append functions decide the real number of rows.
    table.reserve(kRowCount);
    rows::appendBoardRows(table);
    rows::appendPedalRows(table);
    rows::appendLateBoardRows(table);
    return table;
}
}  // namespace

const std::vector<EffectTypeDefinition>& effectTypeTable() {
    static const std::vector<EffectTypeDefinition> table = buildEffectTypeTable();
    return table;
}

const EffectTypeDefinition* findEffectType(const std::string& fullName) {
    for (const auto& row : effectTypeTable())
        if (row.fullName == fullName)
            return &row;
    return nullptr;
}

int32_t getSectionParameterCount(const std::string& effectTypeName, const std::string& sectionName) {
    const auto* effectType = findEffectType(effectTypeName);
    if (effectType == nullptr)
        return -1;

    int32_t count = -1;
    // There is no break on a match, so a later section of the same name overwrites the count,
    // whereas findSection stops at the first.
    for (const auto& section : effectType->sections)
        if (section.name == sectionName)
            count = section.parameterCount;
    return count;
}

int32_t getEffectTypeParameterCount(const std::string& effectTypeName) {
    const auto* effectType = findEffectType(effectTypeName);
    // An effect type without sections also gives 0, so this result does not prove the name is
    // unknown.
    return effectType != nullptr ? effectType->totalParameterCount() : 0;
}

}  // namespace catalogue::effects
