#pragma once

#include "catalogue/products/ProductCommandTable.h"
#include "catalogue/products/ProductModelDefinition.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

// What the rest of the application asks of the command table. Only entries
// whose application key is exactly "SonoCraft" exist for these lookups.
namespace catalogue::products {

// Product ids to probe and to keep a product state for, in table order.
std::vector<uint16_t> getSupportedProductIds();

// The first "SonoCraft" entry of that product id; null when none.
const ProductCommandTableEntry* findProductCommandTableEntry(int productId);

// The prebuilt requests of the product (shared, with the session ids drawn at
// start-up); empty when none.
ProductCommandTableEntry::RequestList getInitialRequestsForProduct(int productId);
bool hasInitialRequests(int productId);

// The message types to wait for after the product connects; empty when none.
std::vector<int> getExpectedResponseTypes(int productId);

// Major, minor, patch; empty when the product has no minimum.
std::vector<int> getMinimumFirmwareVersion(int productId);

// Content product ids of the products the library lists. A content product
// shared by several product ids is listed only when all of them are flagged.
juce::Array<int> getLibraryProductIds();
juce::Array<int> getLibraryProductIds(const std::vector<ProductCommandTableEntry>& commandTable,
                                      const std::vector<ProductModelDefinition>& modelTable);

}  // namespace catalogue::products
