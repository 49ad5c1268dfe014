#include "model/ContentServices.h"

namespace model {

ContentServices::ContentServices(cloud::ServiceInterface& service_, cloud::ContentUpdater& updater_)
    : service(service_), updater(updater_) {}

AppVersionInfo ContentServices::getVersionInfo() const {
    const auto info = updater.getVersionInfo();
    AppVersionInfo result;
    result.online = info.isOnline;
    result.updateRequired = info.updateRequired;
    result.updateAvailable = info.updateAvailable;
    return result;
}

void ContentServices::setBetaKey(const juce::String& key) {
    const juce::ScopedLock held(service.getLock());
    updater.setBetaKey(key);
}

void ContentServices::resetBetaKeyToDefault() {
    const juce::ScopedLock held(service.getLock());
    updater.resetBetaKey();
}

bool ContentServices::reloadAllContent() {
    const juce::ScopedLock held(service.getLock());
    return updater.reloadAllContent(nullptr, nullptr);
}

bool ContentServices::downloadContentXml(bool& changed, bool force) {
    const juce::ScopedLock held(service.getLock());
    return updater.downloadContentXml(changed, force, nullptr, nullptr);
}

void ContentServices::updateDatabaseFromXml(bool force) {
    const juce::ScopedLock held(service.getLock());
    updater.updateDatabaseFromXml(force, nullptr, nullptr);
}

bool ContentServices::downloadMissingImages() {
    const juce::ScopedLock held(service.getLock());
    return updater.downloadMissingImages(false, nullptr, nullptr);
}

void ContentServices::startActivatedBetaDownload(const juce::StringArray& keys) {
    service.startActivatedBetaContentDownload(keys);
}

void ContentServices::startAllBetaDownload(const juce::StringArray& keys) {
    service.startAllBetaContentDownload(keys);
}

}  // namespace model
