/*
 * Answers product questions with linear scans over the command table, each filtered by the same
 * application key. Single-entry lookups stop at the first match, while the list lookups join the
 * fields of all matching entries. The library list also reads the model table, because it has to
 * turn product ids into content product ids.
 */
#include "catalogue/products/CatalogueLookups.h"

#include "catalogue/products/ProductModelTable.h"

#include <string>

namespace catalogue::products {

namespace {
bool isServedHere(const ProductCommandTableEntry& entry) {
    return entry.applicationKey == kSonocraftApplicationKey;
}

// The range is checked before the cast because the cast alone would wrap: 65545 would become 9 and
// match product 9.
bool matches(const ProductCommandTableEntry& entry, int productId) {
    return isServedHere(entry) && productId >= 0 && productId <= UINT16_MAX &&
           entry.productId == static_cast<uint16_t>(productId);
}

// Appends one list field of every matching entry, in table order.
template <typename Field>
std::vector<int> collect(int productId, Field field) {
    // Several entries with the same product id add up: two entries with three values each give six
    // values.
    std::vector<int> values;
    for (const auto& entry : productCommandTable())
        if (matches(entry, productId))
            for (const auto value : entry.*field)
                values.push_back(value);
    return values;
}

// The content product id of the last model row with that product id; -1 when none.
int contentProductIdOf(uint16_t productId, const std::vector<ProductModelDefinition>& modelTable) {
    int cmsProductId = -1;
    for (const auto& row : modelTable)
        if (static_cast<uint16_t>(row.productId) == productId)
            cmsProductId = row.cmsProductId;
    return cmsProductId;
}
}  // namespace

std::vector<uint16_t> getSupportedProductIds() {
    std::vector<uint16_t> ids;
    for (const auto& entry : productCommandTable())
        if (isServedHere(entry))
            ids.push_back(entry.productId);
    return ids;
}

const ProductCommandTableEntry* findProductCommandTableEntry(int productId) {
    for (const auto& entry : productCommandTable())
        if (matches(entry, productId))
            return &entry;
    return nullptr;
}

ProductCommandTableEntry::RequestList getInitialRequestsForProduct(int productId) {
    const auto* entry = findProductCommandTableEntry(productId);
    // An unknown product id and an entry without requests both end as an empty list, so the result
    // does not tell them apart.
    return entry != nullptr ? entry->initialRequests : ProductCommandTableEntry::RequestList{};
}

bool hasInitialRequests(int productId) {
    return !getInitialRequestsForProduct(productId).empty();
}

std::vector<int> getExpectedResponseTypes(int productId) {
    return collect(productId, &ProductCommandTableEntry::expectedResponseTypes);
}

std::vector<int> getMinimumFirmwareVersion(int productId) {
    return collect(productId, &ProductCommandTableEntry::minimumFirmwareVersion);
}

juce::Array<int> getLibraryProductIds() {
    return getLibraryProductIds(productCommandTable(), productModelTable());
}

juce::Array<int> getLibraryProductIds(const std::vector<ProductCommandTableEntry>& commandTable,
                                      const std::vector<ProductModelDefinition>& modelTable) {
    juce::Array<int> result;
    for (const auto& flagged : commandTable) {
        if (!isServedHere(flagged) || !flagged.listedInLibrary())
            continue;

        const int contentProductId = contentProductIdOf(flagged.productId, modelTable);
        // One unflagged sharer is enough to drop the content product. Product ids 115 and 9 both
        // lead to 3762 in the model rows, so with only 115 flagged, 3762 stays out.
        bool everySharerFlagged = true;
        for (const auto& other : commandTable)
            if (isServedHere(other) && !other.listedInLibrary() &&
                contentProductIdOf(other.productId, modelTable) == contentProductId)
                everySharerFlagged = false;

        // Nothing is merged here: with 115 and 9 both flagged, 3762 is added once for each.
        if (everySharerFlagged)
            result.add(contentProductId);
    }
    return result;
}

}  // namespace catalogue::products
