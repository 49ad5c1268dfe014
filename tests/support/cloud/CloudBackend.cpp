#include "cloud/CloudBackend.h"

namespace support::cloud {

namespace {

const juce::String kScript = SONOCRAFT_CLOUD_SERVER_DIR "/backend.sh";

juce::String runScript(const juce::String& command, const juce::File& folder) {
    juce::ChildProcess process;
    if (!process.start(juce::StringArray{"bash", kScript, command, folder.getFullPathName()}))
        return "could not run " + kScript;
    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish(120000);
    return output;
}

}  // namespace

CloudBackend::CloudBackend()
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getNonexistentChildFile("sonocraft-cloud-backend", "", false)) {
    startOutput = runScript("start", folder);
    serverUrl = folder.getChildFile("server-url").loadFileAsString().trim();
}

CloudBackend::~CloudBackend() {
    runScript("stop", folder);
}

}  // namespace support::cloud
