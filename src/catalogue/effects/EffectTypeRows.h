#pragma once

// The row builders of the effect-type table, in table order: the board
// effects 0 to 18, the single pedals 19 to 50, then board rows 51 and 52.

#include "catalogue/effects/EffectTypeDefinition.h"

#include <vector>

namespace catalogue::effects::rows {

void appendBoardRows(std::vector<EffectTypeDefinition>& table);      // rows 0 to 18
void appendPedalRows(std::vector<EffectTypeDefinition>& table);      // rows 19 to 50
void appendLateBoardRows(std::vector<EffectTypeDefinition>& table);  // rows 51 and 52

// A row without sections; fullName is the shared model name of that row index.
EffectTypeDefinition makeRow(int rowIndex, const char* shortName, const char* typeName, int32_t effectTypeId,
                             uint32_t colour, uint32_t secondColour);

// The row with its sections set.
EffectTypeDefinition withSections(EffectTypeDefinition row, std::vector<EffectSectionDefinition> sections);

}  // namespace catalogue::effects::rows
