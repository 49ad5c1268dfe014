#pragma once

#include <juce_core/juce_core.h>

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

    // Empties the content (after a backup copy) and downloads the public content again.
    virtual bool rebuildContent() = 0;
    // Adds the content of one beta key; true when it is in (or offline).
    virtual bool downloadBetaContent(const juce::String& key) = 0;
    // Copies the database and the image folder into the folder, adds the
    // local-user artist, prepares that copy for release and cuts it into
    // segment files; the live file is only read. Every step runs; a failure
    // names the steps that failed.
    virtual juce::Result exportReleaseContentTo(const juce::File& folder) = 0;
};

}  // namespace developer
