#pragma once

#include <string>

// The product and effect most conversion tests build their presets for.
inline constexpr int kMarlin2 = 35;
inline const std::string kMarlin2Delay = "Marlin 2 Delay";
