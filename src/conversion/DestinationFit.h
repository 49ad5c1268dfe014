#pragma once

#include "conversion/ParsedSonocraftData.h"
#include "conversion/SectionCarry.h"

#include <string>

namespace conversion {

// The last guard of a conversion: every section value within its parameter's
// limits, every curve point within its target's, and every modifier slot the
// destination cannot drive (a parameter it does not have or show, a section
// that is off) unassigned. A conversion whose steps carried every value into
// its own parameter changes nothing here; each change made is added to
// adjustments, so a fitted result is never mistaken for a faithful one. Data
// whose sections do not match the destination's layout is left for the
// validator to judge.
void fitToDestination(ParsedSonocraftData& data, int productId, const std::string& effectTypeName,
                      ValueAdjustments& adjustments);

}  // namespace conversion
