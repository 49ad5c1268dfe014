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

juce::var request(const juce::URL& url, const juce::String& method, const juce::String& sessionToken) {
    juce::String headers = juce::String("X-Parse-Application-Id: ") + CloudBackend::kApplicationId;
    if (sessionToken.isNotEmpty())
        headers << "\nX-Parse-Session-Token: " << sessionToken;
    if (method == "POST")
        headers << "\nContent-Type: application/json";
    auto stream =
        url.createInputStream(juce::URL::InputStreamOptions(method == "POST" ? juce::URL::ParameterHandling::inPostData
                                                                             : juce::URL::ParameterHandling::inAddress)
                                  .withExtraHeaders(headers)
                                  .withHttpRequestCmd(method)
                                  .withConnectionTimeoutMs(10000));
    return stream != nullptr ? juce::JSON::parse(stream->readEntireStreamAsString()) : juce::var();
}

}  // namespace

juce::var CloudBackend::readAsSession(const juce::String& path, const juce::String& sessionToken) const {
    return request(juce::URL(serverUrl + path), "GET", sessionToken);
}

bool CloudBackend::acceptsLogIn(const juce::String& loginName, const juce::String& password) const {
    auto body = new juce::DynamicObject();
    body->setProperty("username", loginName);
    body->setProperty("password", password);
    const auto answer =
        request(juce::URL(serverUrl + "/login").withPOSTData(juce::JSON::toString(juce::var(body), true)), "POST", {});
    const auto token = answer["sessionToken"].toString();
    if (token.isEmpty())
        return false;
    request(juce::URL(serverUrl + "/logout").withPOSTData("{}"), "POST", token);
    return true;
}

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
