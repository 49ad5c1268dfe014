#pragma once

#include "framework/commandProtocol/handler/InitialRequestSourceIf.h"

namespace catalogue::products {

// The initial requests of the product catalogue: those of the product's
// command-table entry, for a product whose model speaks the command protocol.
class CatalogueInitialRequestSource : public framework::commandProtocol::InitialRequestSourceIf {
public:
    std::optional<RequestList> findInitialRequests(int productId) const override;
};

}  // namespace catalogue::products
