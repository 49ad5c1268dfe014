/*
 * Asks for the initial requests of every product model and expects an answer exactly where the
 * model speaks the command protocol. The counter keeps an empty table from passing, and an unknown
 * id gets no answer.
 */
#include "catalogue/products/CatalogueInitialRequestSource.h"
#include "catalogue/products/ProductModelTable.h"

#include <gtest/gtest.h>

namespace {
using catalogue::products::CatalogueInitialRequestSource;

TEST(CatalogueInitialRequestSourceTest, OnlyCommandProtocolProductsHaveInitialRequests) {
    const CatalogueInitialRequestSource source;
    int checked = 0;
    for (const auto& model : catalogue::products::productModelTable()) {
        SCOPED_TRACE(model.productId);
        const auto requests = source.findInitialRequests(model.productId);
        EXPECT_EQ(requests.has_value(), model.speaksCommandProtocol);
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_FALSE(source.findInitialRequests(-5).has_value());
}

}  // namespace
