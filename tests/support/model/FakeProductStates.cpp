/*
 * Answers product queries from a map that the test fills, and tracks the connected and the current
 * product separately. Lookups use find, so asking for an unknown id gives an empty string or false
 * and adds no entry.
 */
#include "model/FakeProductStates.h"

namespace support::model {

// With only product 8 in the map, connecting 8 and then 9 leaves 9 connected but 8 current.
void FakeProductStates::connectProduct(uint16_t productId) {
    ++connectCalls;
    connectedProductId = productId;
    if (products.count(productId) != 0)
        currentProductId = productId;
}

// The current product stays, so its model name can still be read after the disconnect.
void FakeProductStates::disconnectProduct() {
    connectedProductId = kNoProduct;
}

juce::String FakeProductStates::getCurrentModelName() const {
    const auto found = products.find(currentProductId);
    return found != products.end() ? found->second.modelName : juce::String();
}

juce::String FakeProductStates::getProductName(int productId) const {
    const auto found = products.find(productId);
    return found != products.end() ? found->second.name : juce::String();
}

juce::String FakeProductStates::getBetaKey(int productId) const {
    const auto found = products.find(productId);
    return found != products.end() ? found->second.betaKey : juce::String();
}

bool FakeProductStates::productSendsSonocraftTexts(int productId) const {
    const auto found = products.find(productId);
    return found != products.end() && found->second.sendsTexts;
}

bool FakeProductStates::productNeedsConnection(int productId) const {
    const auto found = products.find(productId);
    return found != products.end() && found->second.needsConnection;
}

}  // namespace support::model
