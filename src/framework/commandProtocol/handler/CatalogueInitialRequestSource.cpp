/*
 * Looks up a product's initial requests in the catalogue, but only after its model is found and
 * marked as speaking the protocol; otherwise the result is nullopt, not an empty list.
 */
#include "framework/commandProtocol/handler/CatalogueInitialRequestSource.h"

#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"

namespace framework::commandProtocol {

std::optional<InitialRequestSourceIf::RequestList> CatalogueInitialRequestSource::findInitialRequests(
    int productId) const {
    const auto* model = catalogue::products::findProductModel(productId);
    if (model == nullptr || !model->speaksCommandProtocol)
        return std::nullopt;

    return catalogue::products::getInitialRequestsForProduct(productId);
}

}  // namespace framework::commandProtocol
