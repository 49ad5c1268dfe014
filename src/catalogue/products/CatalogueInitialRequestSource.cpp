/*
 * Answers a request lookup in two steps: the model table decides whether there is an answer at
 * all, then the command table supplies a list that may be empty.
 */
#include "catalogue/products/CatalogueInitialRequestSource.h"

#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"

namespace catalogue::products {

std::optional<framework::commandProtocol::InitialRequestSourceIf::RequestList>
CatalogueInitialRequestSource::findInitialRequests(int productId) const {
    const auto* model = findProductModel(productId);
    if (model == nullptr || !model->speaksCommandProtocol)
        return std::nullopt;

    return getInitialRequestsForProduct(productId);
}

}  // namespace catalogue::products
