/*
 * Holds the product models in one table built on first use and resolves ids to its rows. Each of
 * the two lookups keeps a hash index, built on its first call, whose pointers refer to rows of
 * that table, so the table must not be altered or reallocated afterwards. Unknown ids give null or
 * -1 rather than an error.
 */
#include "catalogue/products/ProductModelTable.h"

#include "catalogue/products/ProductModelRows.h"

#include <cstdint>
#include <unordered_map>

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

namespace {

// The first row of each id, over the table that is built once and never
// changes: the checks of every preset of a content import look products up a
// dozen times each.
template <typename Key, typename KeyOf>
std::unordered_map<Key, const ProductModelDefinition*> firstRowBy(KeyOf keyOf) {
    std::unordered_map<Key, const ProductModelDefinition*> index;
    // emplace leaves an existing key alone, which is what keeps the first row when an id occurs
    // twice.
    for (const auto& row : productModelTable())
        index.emplace(keyOf(row), &row);
    return index;
}

template <typename Key>
const ProductModelDefinition* lookUp(const std::unordered_map<Key, const ProductModelDefinition*>& index, Key key) {
    const auto found = index.find(key);
    return found != index.end() ? found->second : nullptr;
}

}  // namespace

const ProductModelDefinition* findProductModel(int productId) {
    // Has to come before the cast to 16 bits: 65544 would otherwise wrap to 8 and find that
    // product.
    if (productId < 0 || productId > UINT16_MAX)
        return nullptr;
    static const auto byProductId =
        firstRowBy<uint16_t>([](const ProductModelDefinition& row) { return static_cast<uint16_t>(row.productId); });
    return lookUp(byProductId, static_cast<uint16_t>(productId));
}

int resolveContentProductId(int cmsProductId) {
    static const auto byCmsProductId =
        firstRowBy<int>([](const ProductModelDefinition& row) { return row.cmsProductId; });
    const auto* row = lookUp(byCmsProductId, cmsProductId);
    if (row == nullptr)
        return -1;
    // One step only: a variant's primary id is returned as stored, without checking that a row has
    // it.
    return row->isVariant ? row->primaryProductId : row->productId;
}

}  // namespace catalogue::products
