#pragma once

#include "cloud/content/ContentUpdater.h"

#include <mutex>

namespace cloud {

class ServiceInterface;

// One content job per run, done while holding the service lock. A start
// while the thread runs is lost (juce::Thread::startThread does nothing then).
class ServiceThread : public juce::Thread {
public:
    ServiceThread(const juce::String& name, ServiceInterface& service, ContentUpdater& updater);

    void run() final;

protected:
    virtual void runLocked() = 0;

    ServiceInterface& service;
    ContentUpdater& updater;
};

// A job that reports its progress under its progress id.
class ProgressServiceThread : public ServiceThread, public device::ProgressReceiver {
public:
    ProgressServiceThread(const juce::String& name, ServiceInterface& service, ContentUpdater& updater, int steps,
                          const char* progressId);

    void setProgress(float newProgress, juce::String text) override;

private:
    const char* const progressId;
};

// Prepares the content, reports it ready and runs the update at start.
class ServiceInterfaceInitThread : public ServiceThread {
public:
    ServiceInterfaceInitThread(ServiceInterface& service, ContentUpdater& updater);

private:
    void runLocked() override;
};

// The periodic update; re-arms the update timer whatever happened.
class ServiceInterfaceUpdateThread : public ServiceThread {
public:
    ServiceInterfaceUpdateThread(ServiceInterface& service, ContentUpdater& updater);

private:
    void runLocked() override;
};

// The list of beta keys a beta thread works through. The starter replaces it
// while a run may read it; each run works on a copy taken at its start.
class BetaKeyList {
public:
    void replace(const juce::StringArray& newKeys);
    juce::StringArray copy() const;
    void addIfMissing(const juce::String& key);

private:
    mutable std::mutex lock;  // guards keys
    juce::StringArray keys;
};

// Factory clean-up and reload for each activated beta key.
class ServiceInterfaceActivatedBetaContentDownloadThread : public ProgressServiceThread {
public:
    static constexpr int kStepsPerKey = 13;

    ServiceInterfaceActivatedBetaContentDownloadThread(ServiceInterface& service, ContentUpdater& updater);

    BetaKeyList keys;

private:
    void runLocked() override;
};

// Full download and import for every known beta key and the default key.
class ServiceInterfaceAllBetaContentDownloadThread : public ServiceThread {
public:
    ServiceInterfaceAllBetaContentDownloadThread(ServiceInterface& service, ContentUpdater& updater);

    BetaKeyList keys;

private:
    void runLocked() override;
};

// Factory clean-up and full reload of the public content.
class ServiceInterfaceCleanDBAndDownloadPublicContentThread : public ProgressServiceThread {
public:
    ServiceInterfaceCleanDBAndDownloadPublicContentThread(ServiceInterface& service, ContentUpdater& updater);

private:
    void runLocked() override;
};

// Full download and import of the public content.
class ServiceInterfaceDownloadAndUpdatePublicContentThread : public ProgressServiceThread {
public:
    ServiceInterfaceDownloadAndUpdatePublicContentThread(ServiceInterface& service, ContentUpdater& updater);

private:
    void runLocked() override;
};

}  // namespace cloud
