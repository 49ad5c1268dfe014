#include "catalogue/products/ProductModelTable.h"

#include "catalogue/products/ProductModelRows.h"

#include <cstdint>

namespace catalogue::products {

namespace {
constexpr size_t kRowCount = 52;
}

std::vector<ProductModelDefinition> buildProductModelTable() {
    std::vector<ProductModelDefinition> table;
    table.reserve(kRowCount);
    rows::appendDelayAndModulationRows(table);
    rows::appendReverbDynamicsAndBassRows(table);
    rows::appendSecondGenerationRows(table);
    rows::appendPedalboardRows(table);
    return table;
}

const std::vector<ProductModelDefinition>& productModelTable() {
    static const std::vector<ProductModelDefinition> table = buildProductModelTable();
    return table;
}

const ProductModelDefinition* findProductModel(int productId) {
    if (productId < 0 || productId > UINT16_MAX)
        return nullptr;

    for (const auto& row : productModelTable())
        if (static_cast<uint16_t>(row.productId) == static_cast<uint16_t>(productId))
            return &row;
    return nullptr;
}

int resolveContentProductId(int cmsProductId) {
    for (const auto& row : productModelTable())
        if (row.cmsProductId == cmsProductId)
            return row.isVariant ? row.primaryProductId : row.productId;
    return -1;
}

}  // namespace catalogue::products
