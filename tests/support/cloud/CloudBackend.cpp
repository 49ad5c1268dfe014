/*
 * Runs a backend through a shell script and talks to it over HTTP and by process signals. The
 * constructor has the script start the server in a fresh folder, then reads the address from a
 * file there; the request methods build on that address, and pausing uses the process id from
 * another file in the same folder. The destructor lets a paused server go on before the script
 * stops it.
 */
#include "cloud/CloudBackend.h"

#include <csignal>

namespace support::cloud {

namespace {

const juce::String kScript = SONOCRAFT_CLOUD_SERVER_DIR "/backend.sh";

juce::String runScript(const juce::String& command, const juce::File& folder) {
    juce::ChildProcess process;
    if (!process.start(juce::StringArray{"bash", kScript, command, folder.getFullPathName()}))
        return "could not run " + kScript;
    // Reading comes before the wait because a child whose output pipe is full could not finish.
    // The output ends up in startOutput when the command is "start".
    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish(120000);
    return output;
}

// Gives void when no stream opens or the answer does not parse as JSON. Callers may index the
// result unchecked, since a field missing from it reads as an empty string.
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

// Posts the user fields to the path; true when the answer opened a session,
// which is then ended.
bool openAndEndSession(const juce::String& serverUrl, const juce::String& path,
                       const juce::DynamicObject::Ptr& fields) {
    const auto body = juce::JSON::toString(juce::var(fields.get()), true);
    const auto token = request(juce::URL(serverUrl + path).withPOSTData(body), "POST", {})["sessionToken"].toString();
    if (token.isEmpty())
        return false;
    // The answer to the log-out is ignored: the result tells only whether a session was opened.
    request(juce::URL(serverUrl + "/logout").withPOSTData("{}"), "POST", token);
    return true;
}

}  // namespace

juce::var CloudBackend::readAsSession(const juce::String& path, const juce::String& sessionToken) const {
    return request(juce::URL(serverUrl + path), "GET", sessionToken);
}

bool CloudBackend::acceptsLogIn(const juce::String& loginName, const juce::String& password) const {
    juce::DynamicObject::Ptr fields(new juce::DynamicObject());
    fields->setProperty("username", loginName);
    fields->setProperty("password", password);
    return openAndEndSession(serverUrl, "/login", fields);
}

bool CloudBackend::createUser(const juce::String& loginName, const juce::String& password,
                              const juce::String& email) const {
    juce::DynamicObject::Ptr fields(new juce::DynamicObject());
    fields->setProperty("username", loginName);
    fields->setProperty("password", password);
    fields->setProperty("email", email);
    fields->setProperty("realName", "Artist " + loginName);
    return openAndEndSession(serverUrl, "/users", fields);
}

CloudBackend::CloudBackend()
    // A name of its own per run: test programs running side by side each start a backend.
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getChildFile("sonocraft-cloud-backend-" + juce::Uuid().toString())) {
    startOutput = runScript("start", folder);
    // Without the file the text is empty, and isRunning() then answers false.
    serverUrl = folder.getChildFile("server-url").loadFileAsString().trim();
}

CloudBackend::~CloudBackend() {
    // A process held by SIGSTOP does not act on an ordinary termination signal until it continues,
    // so it is woken before the stop command runs.
    resume();
    runScript("stop", folder);
}

bool CloudBackend::signalServer(int signalNumber) const {
    const auto pid = folder.getChildFile("parse.pid").loadFileAsString().trim().getIntValue();
    // A missing or unreadable file gives 0. It must not reach kill, where 0 means the caller's own
    // process group, here the test program itself.
    return pid > 0 && ::kill(pid, signalNumber) == 0;
}

bool CloudBackend::pause() {
    paused = signalServer(SIGSTOP);
    return paused;
}

bool CloudBackend::resume() {
    if (!paused)
        return true;
    // When the signal cannot be sent, paused stays true, so a later call, or the destructor, tries
    // again.
    paused = !signalServer(SIGCONT);
    return !paused;
}

}  // namespace support::cloud
