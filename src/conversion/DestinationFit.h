#pragma once

#include "conversion/ParsedSonocraftData.h"

#include <string>

namespace conversion {

// Makes converted values fit the destination recipe: every section value
// within its parameter's limits, every curve point within its target's, and
// every modifier slot the destination cannot drive (a parameter it does not
// have or show, a section that is off) unassigned. The origin and
// destination recipes differ in limits and shown parameters in ways the
// converter steps do not cover; without this a conversion of a valid preset
// could be refused by the destination. Data whose sections do not match the
// destination's layout is left for the validator to judge.
void fitToDestination(ParsedSonocraftData& data, int productId, const std::string& effectTypeName);

}  // namespace conversion
