/*
 * Holds the product facts and connection state behind a fake of the product interface. The members
 * are public, so a test can fill the map first and later read or preset the ids.
 */
#pragma once

#include "model/ProductStatesIf.h"

#include <map>

namespace support::model {

// Product facts set by the test; records the connection switches it is given.
class FakeProductStates : public ::model::ProductStatesIf {
public:
    struct Product {
        juce::String name;
        juce::String modelName;
        juce::String betaKey;
        bool sendsTexts = false;
        bool needsConnection = false;
    };

    void connectProduct(uint16_t productId) override;
    void disconnectProduct() override;
    int getConnectedProductId() const override { return connectedProductId; }
    juce::String getCurrentModelName() const override;
    juce::String getProductName(int productId) const override;
    juce::String getBetaKey(int productId) const override;
    bool productSendsSonocraftTexts(int productId) const override;
    bool productNeedsConnection(int productId) const override;

    // An id must be entered here before it is connected, otherwise it does not become the current
    // product.
    std::map<int, Product> products;
    int connectedProductId = kNoProduct;
    // Matches no entry unless a test adds one under -1, so the current model name starts out
    // empty.
    int currentProductId = -1;
    int connectCalls = 0;
};

}  // namespace support::model
