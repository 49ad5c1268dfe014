#pragma once

#include "simulation/BoardDatabaseFile.h"

namespace support::pedal {

// Fills a pedalboard's board database, through the file's own connection, with
// presets up to the pedal's memory, each size of preset data down to a few
// bytes until no more fits: the pedal then has no room for a preset of its
// own, as a pedal whose memory is full. False when a preset failed for another
// reason.
bool fillPedalMemory(const simulation::BoardDatabaseFile& file);

}  // namespace support::pedal
