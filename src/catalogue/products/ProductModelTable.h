#pragma once

#include "catalogue/products/ProductModelDefinition.h"

#include <vector>

namespace catalogue::products {

// The 52 model records, row 0 first, built in row order on first use and
// read-only afterwards (safe to read from any thread). The rows copy the
// shared constant texts, so the first call belongs after static
// initialisation (start-up code or later), never in another unit's initialiser.
const std::vector<ProductModelDefinition>& productModelTable();

// A fresh copy of the rows, as the table is built from them.
std::vector<ProductModelDefinition> buildProductModelTable();

// The row of a 16-bit product id; null when no row has it.
const ProductModelDefinition* findProductModel(int productId);

// The product id a content product id stands for: the first row with that
// content id, or its main row's id when that row is a variant; -1 when none.
int resolveContentProductId(int cmsProductId);

}  // namespace catalogue::products
