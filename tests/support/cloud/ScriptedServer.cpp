/*
 * Starts a Python HTTP server as a child process and steers it through special paths on the same
 * port that serves the test's own traffic. The server reports its port through a temporary file,
 * which the constructor polls. Scripts go out as a JSON array, and recorded requests come back as
 * JSON and are turned into Request values. All of this passes through control(), which blocks
 * until the answer is read.
 */
#include "cloud/ScriptedServer.h"

namespace support::cloud {

ScriptedServer::ScriptedServer() {
    const juce::String script = SONOCRAFT_CLOUD_SERVER_DIR "/scripted_server.py";
    // The flags 0 ask for none of the child's output, since nothing here reads it.
    if (!process.start(juce::StringArray{"python3", script, portFile.getFile().getFullPathName()}, 0))
        return;
    // Waits for the server to come up, not for a timer.
    for (int attempt = 0; attempt < 500 && port == 0; ++attempt) {
        // The temporary file object only picks a path, so the file exists once the server has
        // written it. The sleeps add up to at most 500 x 20 ms = 10 s; if no port turns up, port
        // stays 0 and isRunning() answers false.
        if (portFile.getFile().existsAsFile())
            port = portFile.getFile().loadFileAsString().getIntValue();
        else
            juce::Thread::sleep(20);
    }
}

ScriptedServer::~ScriptedServer() {
    process.kill();
    process.waitForProcessToFinish(5000);
}

juce::String ScriptedServer::getBaseUrl() const {
    return "http://127.0.0.1:" + juce::String(port);
}

// The body decides the method: a non-empty one makes a POST, an empty one a GET. A caller with
// nothing to say but needing a POST passes "{}", as takeRequests() does.
juce::var ScriptedServer::control(const juce::String& path, const juce::String& postBody) {
    auto url = juce::URL(getBaseUrl() + path);
    if (postBody.isNotEmpty())
        url = url.withPOSTData(postBody);
    auto stream = url.createInputStream(juce::URL::InputStreamOptions(postBody.isNotEmpty()
                                                                          ? juce::URL::ParameterHandling::inPostData
                                                                          : juce::URL::ParameterHandling::inAddress)
                                            .withConnectionTimeoutMs(5000)
                                            .withExtraHeaders("Content-Type: application/json"));
    return stream != nullptr ? juce::JSON::parse(stream->readEntireStreamAsString()) : juce::var();
}

void ScriptedServer::script(const std::vector<Answer>& answers) {
    juce::Array<juce::var> list;
    for (const auto& answer : answers) {
        auto object = new juce::DynamicObject();
        object->setProperty("status", answer.status);
        object->setProperty("body", answer.body);
        object->setProperty("contentType", answer.contentType);
        object->setProperty("stall", answer.stall);
        object->setProperty("drip", answer.drip);
        object->setProperty("location", answer.location);
        object->setProperty("delayMs", answer.delayMs);
        // The var takes shared ownership of the object, so it needs no delete.
        list.add(juce::var(object));
    }
    control("/__script", juce::JSON::toString(juce::var(list), true));
}

// Sends a list of one to the same path as the other overload. With head "[", unit "1,", count 3
// and tail "1]" the body described is "[1,1,1,1]".
void ScriptedServer::script(const RepeatedAnswer& answer) {
    auto object = new juce::DynamicObject();
    object->setProperty("status", answer.status);
    object->setProperty("head", answer.head);
    object->setProperty("unit", answer.unit);
    object->setProperty("tail", answer.tail);
    object->setProperty("count", answer.count);
    object->setProperty("announceLength", answer.announceLength);
    juce::Array<juce::var> list;
    list.add(juce::var(object));
    control("/__script", juce::JSON::toString(juce::var(list), true));
}

std::vector<ScriptedServer::Request> ScriptedServer::takeRequests() {
    // Has to come before the reset, which makes the server forget what it recorded.
    auto requests = receivedRequests();
    control("/__reset", "{}");
    return requests;
}

std::vector<ScriptedServer::Request> ScriptedServer::receivedRequests() {
    std::vector<Request> requests;
    const auto recorded = control("/__requests", {});
    if (auto* list = recorded.getArray()) {
        for (const auto& entry : *list) {
            Request request;
            request.method = entry["method"].toString();
            request.path = entry["path"].toString();
            request.body = entry["body"].toString();
            if (auto* headers = entry["headers"].getArray()) {
                for (const auto& pair : *headers) {
                    request.headerNames.add(pair[0].toString());
                    // Setting a name again replaces its value, and names differing only in case
                    // count as the same. A header sent twice therefore appears twice in
                    // headerNames but once here, with its last value.
                    request.headers.set(pair[0].toString(), pair[1].toString());
                }
            }
            requests.push_back(std::move(request));
        }
    }
    return requests;
}

}  // namespace support::cloud
