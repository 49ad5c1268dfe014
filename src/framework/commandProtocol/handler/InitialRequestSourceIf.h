#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"

#include <optional>
#include <vector>

namespace framework::commandProtocol {

// The requests a product is asked first after it connects (the product
// catalogue in the application).
class InitialRequestSourceIf {
public:
    using RequestList = std::vector<CommandProtocolBase::Ptr>;

    virtual ~InitialRequestSourceIf() = default;

    // The prebuilt requests of a product that speaks the command protocol, in
    // list order (they are sent from the last to the first); nothing for a
    // product id that is unknown or speaks another protocol.
    virtual std::optional<RequestList> findInitialRequests(int productId) const = 0;
};

}  // namespace framework::commandProtocol
