/*
 * Replaces the real content services with plain public state, so no thread or download is started.
 * The start and cancel methods only leave a trace, which a test reads after the model has acted,
 * and the two getters hand back what the test has stored.
 */
#pragma once

#include "model/ContentServicesIf.h"

namespace support::model {

// Content services whose answers the test sets; records what was started.
class FakeContentServices : public ::model::ContentServicesIf {
public:
    bool isUpdaterInitialised() const override { return initialised; }
    ::model::AppVersionInfo getVersionInfo() const override { return versionInfo; }
    void startDataThread() override { ++dataThreadStarts; }
    // Keeps only the keys of the latest call. An empty list can mean no call or a call without
    // keys.
    void startActivatedBetaDownload(const juce::StringArray& keys) override { activatedBetaKeys = keys; }
    void startAllBetaDownload(const juce::StringArray& keys) override { allBetaKeys = keys; }
    void startPublicContentDownload() override { ++publicDownloads; }
    void cancelContentDownloads() override { ++cancelledDownloads; }
    void startCleanDatabaseAndDownload() override { ++cleanDownloads; }

    bool initialised = false;
    ::model::AppVersionInfo versionInfo;

    juce::StringArray activatedBetaKeys;
    juce::StringArray allBetaKeys;
    int dataThreadStarts = 0;
    int publicDownloads = 0;
    int cancelledDownloads = 0;
    int cleanDownloads = 0;
};

}  // namespace support::model
