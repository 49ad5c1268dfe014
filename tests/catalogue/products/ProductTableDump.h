#pragma once

#include "catalogue/products/ProductModelDefinition.h"

#include <string>
#include <vector>

namespace catalogue::products::testsupport {

// The whole model table as text, one line per field of every row
// ("row 12 productId: 105"), so that any change to a catalogue value shows
// as a one-line difference against the committed expectation.
std::string dumpProductModelTable(const std::vector<ProductModelDefinition>& table);

}  // namespace catalogue::products::testsupport
