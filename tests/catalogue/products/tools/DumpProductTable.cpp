// Prints the model table dump. After an intended change to a row, regenerate
// the expectation with:
//   dump_product_table > tests/catalogue/products/product_model_table.golden
#include "ProductTableDump.h"

#include "catalogue/products/ProductModelTable.h"

#include <iostream>

int main() {
    std::cout << catalogue::products::testsupport::dumpProductModelTable(catalogue::products::productModelTable());
    return std::cout.good() ? 0 : 1;
}
