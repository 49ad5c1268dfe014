#pragma once

#include "framework/commandProtocol/handler/InitialRequestSourceIf.h"

#include <map>

namespace support::loopback {

// Initial requests per product id, as a test sets them up; other product ids
// count as products that do not speak the command protocol.
class FakeInitialRequestSource : public framework::commandProtocol::InitialRequestSourceIf {
public:
    std::optional<RequestList> findInitialRequests(int productId) const override {
        const auto it = requestsByProduct.find(productId);
        if (it == requestsByProduct.end())
            return std::nullopt;
        return it->second;
    }

    std::map<int, RequestList> requestsByProduct;
};

}  // namespace support::loopback
