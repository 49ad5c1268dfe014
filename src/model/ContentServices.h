/*
 * Adapts the content service and its updater to the interface the model works against, mostly by
 * one-line forwarding, so that code using the interface needs no cloud types.
 */
#pragma once

#include "cloud/content/ServiceInterface.h"
#include "model/ContentServicesIf.h"

namespace model {

// The model's view of the content services: the content updater and its
// worker threads.
class ContentServices : public ContentServicesIf {
public:
    ContentServices(cloud::ServiceInterface& service, cloud::ContentUpdater& updater);

    bool isUpdaterInitialised() const override { return updater.isInitialised(); }
    AppVersionInfo getVersionInfo() const override;

    void startDataThread() override { service.startInitThread(); }
    void startActivatedBetaDownload(const juce::StringArray& keys) override;
    void startAllBetaDownload(const juce::StringArray& keys) override;
    void startPublicContentDownload() override { service.startDownloadAndUpdatePublicContent(); }
    void startCleanDatabaseAndDownload() override { service.startCleanDBAndDownloadPublicContent(); }
    void cancelContentDownloads() override { service.cancelDownloads(); }

private:
    // Both objects are held by reference and not owned, so they must outlive this one.
    cloud::ServiceInterface& service;
    cloud::ContentUpdater& updater;
};

}  // namespace model
