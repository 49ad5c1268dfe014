#pragma once

// Products the model tests connect.
inline constexpr int kPedalboard = 52;  // 127 boards of 5 slots, a packed version word
inline constexpr int kMarlin = 115;     // the test database's presets "f1" belong to it
