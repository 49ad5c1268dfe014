#pragma once

// The row builders of the effect-type table, in table order: the board
// effects 1 to 19, the single pedals 20 to 51, then board rows 52 and 53.

#include "catalogue/effects/EffectTypeDefinition.h"

#include <vector>

namespace catalogue::effects::rows {

void appendBoardRows(std::vector<EffectTypeDefinition>& table);      // rows 1 to 19
void appendPedalRows(std::vector<EffectTypeDefinition>& table);      // rows 20 to 51
void appendLateBoardRows(std::vector<EffectTypeDefinition>& table);  // rows 52 and 53

// A row without sections; fullName is the shared model name of that row number.
EffectTypeDefinition makeRow(int rowNumber, const char* shortName, const char* typeName, int32_t effectTypeId,
                             uint32_t colour, uint32_t secondColour);

// The row with its sections set.
EffectTypeDefinition withSections(EffectTypeDefinition row, std::vector<EffectSectionDefinition> sections);

}  // namespace catalogue::effects::rows
