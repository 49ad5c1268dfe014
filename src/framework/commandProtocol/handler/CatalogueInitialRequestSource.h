#pragma once

#include "framework/commandProtocol/handler/InitialRequestSourceIf.h"

namespace framework::commandProtocol {

// The initial requests of the product catalogue: those of the product's
// command-table entry, for a product whose model speaks the command protocol.
class CatalogueInitialRequestSource : public InitialRequestSourceIf {
public:
    std::optional<RequestList> findInitialRequests(int productId) const override;
};

}  // namespace framework::commandProtocol
