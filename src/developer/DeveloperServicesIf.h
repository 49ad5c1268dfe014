#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace developer {

// What the database tabs need of the application model.
class DeveloperServicesIf {
public:
    virtual ~DeveloperServicesIf() = default;

    // The content database file in its encrypted or plain form; true when the
    // file is in that form afterwards.
    virtual bool encryptDatabase() = 0;
    virtual bool decryptDatabase() = 0;

    // Products offered for beta content, their names and beta keys ("" when none).
    virtual juce::Array<int> getExportProductChoices() const = 0;
    virtual juce::String getProductName(int productId) const = 0;
    virtual juce::String getProductBetaKey(int productId) const = 0;

    // Whether a release export may write into the folder: never the
    // application's data folder, whatever name it is reached by, nor a
    // folder no file can be made in, nor one whose disk has no room for a
    // library as large as the application's. Asked before anything is
    // downloaded, so a refused folder costs no download.
    virtual juce::Result checkExportFolder(const juce::File& folder) const = 0;

    // A release's content database, built apart from the application's
    // library, which it never changes. Each step answers why it failed.
    class ReleaseContent {
    public:
        virtual ~ReleaseContent() = default;
        // A new database holding the content service's public content.
        virtual juce::Result addPublicContent() = 0;
        // Adds the content the service offers for a beta key.
        virtual juce::Result addBetaContent(const juce::String& key) = 0;
        // Copies the database and its pictures, adds the local-user artist to
        // that copy, prepares it for release and cuts it into segment files,
        // all beside the folder's own files; only when every step succeeded
        // are they moved into the folder, replacing the library files named
        // in replaceable. A failure leaves the folder as it was.
        virtual juce::Result exportTo(const juce::File& folder, const juce::StringArray& replaceable) = 0;
    };
    // A new build; its work files go with it.
    virtual std::unique_ptr<ReleaseContent> makeReleaseContent() = 0;
};

}  // namespace developer
