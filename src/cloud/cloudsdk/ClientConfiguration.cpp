/*
 * Holds one process-wide pointer to the registered configuration and answers the global queries
 * through it; while it is null, they report logged out and empty texts.
 */
#include "cloud/cloudsdk/ClientConfiguration.h"

namespace cloudsdk {

namespace {
// Not owned, so the registered object must outlive its registration.
ClientConfiguration* globalConfiguration = nullptr;
}

void setGlobalConfiguration(ClientConfiguration* configuration) {
    globalConfiguration = configuration;
}

ClientConfiguration* getGlobalConfiguration() {
    return globalConfiguration;
}

bool isUserLoggedIn() {
    return globalConfiguration != nullptr && globalConfiguration->isLoggedIn();
}

juce::String getGlobalUsername() {
    return globalConfiguration != nullptr ? globalConfiguration->getUsername() : "";
}

juce::String getGlobalPassword() {
    return globalConfiguration != nullptr ? globalConfiguration->getPassword() : "";
}

}  // namespace cloudsdk
