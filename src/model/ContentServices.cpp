/*
 * Forwards the model's version query to the updater and its beta downloads to the service, and
 * keeps no state of its own.
 */
#include "model/ContentServices.h"

namespace model {

ContentServices::ContentServices(cloud::ServiceInterface& service_, cloud::ContentUpdater& updater_)
    : service(service_), updater(updater_) {}

AppVersionInfo ContentServices::getVersionInfo() const {
    const auto info = updater.getVersionInfo();
    // Copied field by field, so that callers of the interface depend on the model's struct alone.
    AppVersionInfo result;
    result.online = info.isOnline;
    result.updateRequired = info.updateRequired;
    result.updateAvailable = info.updateAvailable;
    return result;
}

void ContentServices::startActivatedBetaDownload(const juce::StringArray& keys) {
    service.startActivatedBetaContentDownload(keys);
}

void ContentServices::startAllBetaDownload(const juce::StringArray& keys) {
    service.startAllBetaContentDownload(keys);
}

}  // namespace model
