#pragma once

#include "catalogue/products/ProductModelDefinition.h"

#include <vector>

// The row tables of the product-model catalogue. Each appends its rows to the
// table in row order; they must run in the order below, since the table
// position of a row is its row number.
namespace catalogue::products::rows {

// Rows 0 to 14: delay, chorus, vibrato and flanger pedals.
void appendDelayAndModulationRows(std::vector<ProductModelDefinition>& table);
// Rows 15 to 34: reverb, phaser, vibe, bass and dynamics pedals.
void appendReverbDynamicsAndBassRows(std::vector<ProductModelDefinition>& table);
// Rows 35 to 45: second-generation and further single-effect pedals.
void appendSecondGenerationRows(std::vector<ProductModelDefinition>& table);
// Rows 46 to 51: the pedalboards and the last three models.
void appendPedalboardRows(std::vector<ProductModelDefinition>& table);

}  // namespace catalogue::products::rows
