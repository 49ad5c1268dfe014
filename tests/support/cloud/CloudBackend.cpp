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
    // A name of its own per run: test programs running side by side each start a backend.
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getChildFile("sonocraft-cloud-backend-" + juce::Uuid().toString())) {
    startOutput = runScript("start", folder);
    serverUrl = folder.getChildFile("server-url").loadFileAsString().trim();
}

CloudBackend::~CloudBackend() {
    runScript("stop", folder);
}

}  // namespace support::cloud
