#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace model {

// What the application model needs of its product-state list: the switch of
// the connected product and the per-product facts it reports. The list
// guards its own state.
class ProductStatesIf {
public:
    static constexpr uint16_t kNoProduct = 0xFFFF;

    virtual ~ProductStatesIf() = default;

    // The product becomes the connected and current one: its current slot is
    // the first and a board product's boards are made empty again.
    virtual void connectProduct(uint16_t productId) = 0;
    // No product is connected; the product connected last stays current.
    virtual void disconnectProduct() = 0;
    // kNoProduct when none.
    virtual int getConnectedProductId() const = 0;
    // Model name of the current product; empty when there is none.
    virtual juce::String getCurrentModelName() const = 0;

    // Facts of the first state with that product id; empty or false when none.
    virtual juce::String getProductName(int productId) const = 0;
    virtual juce::String getBetaKey(int productId) const = 0;
    virtual bool productSendsSonocraftTexts(int productId) const = 0;
    virtual bool productNeedsConnection(int productId) const = 0;
};

}  // namespace model
