/*
 * Runs the Python content server as a child process and talks to it over the loopback address. The
 * constructor turns the options into a command line and learns the port from the child's first
 * output line; host, client configuration and control calls are all built from that port. Reading
 * requests, setting a fault and resetting go through one control method. The temporary service
 * creates its folders before it starts a server on them.
 */
#include "contentservice/ContentServiceServer.h"

namespace contentservice {

ContentServiceServer::ContentServiceServer(const Options& options) : tls(options.tlsCertificate != juce::File()) {
    juce::StringArray command{"python3", SONOCRAFT_CONTENT_SERVER_SCRIPT, "--port", "0", "--exit-with-parent"};
    if (options.publicFolder != juce::File())
        command.addArray({"--public", options.publicFolder.getFullPathName()});
    for (const auto& [key, folder] : options.betaFolders)
        command.addArray({"--beta", key, folder.getFullPathName()});
    if (tls)
        command.addArray({"--tls", options.tlsCertificate.getFullPathName(), options.tlsKey.getFullPathName()});
    // A failed start leaves the port at 0, so isRunning answers false; callers check that, as
    // nothing is thrown here.
    if (!process.start(command, juce::ChildProcess::wantStdOut))
        return;

    // The first line is "PORT <n>".
    juce::String line;
    char c = 0;
    // Reading single bytes up to the newline makes the constructor wait until the server has
    // announced its port. If the output ends first, the port stays 0 unless a full announcement
    // was read. "PORT 4711" gives 4711.
    while (process.readProcessOutput(&c, 1) == 1 && c != '\n')
        line += c;
    if (line.startsWith("PORT "))
        port = line.substring(5).getIntValue();
}

ContentServiceServer::~ContentServiceServer() {
    if (process.isRunning())
        process.kill();
}

juce::String ContentServiceServer::getHost() const {
    return "127.0.0.1:" + juce::String(port);
}

cloud::ContentServiceConfig ContentServiceServer::makeConfig(const juce::String& servicePath) const {
    cloud::ContentServiceConfig config;
    config.scheme = tls ? "https" : "http";
    config.host = getHost();
    config.servicePath = servicePath;
    config.timeoutSeconds = 2;
    return config;
}

juce::String ContentServiceServer::control(const juce::String& path, const juce::String& body, bool post) const {
    const cloud::HttpAddress address{"http", getHost(), path};
    if (post) {
        juce::String response;
        cloud::HttpTransport::httpPost("Content-Type: application/json\r\n", body, address, {}, {}, 5, 10, {},
                                       response);
        return response;
    }
    auto stream = cloud::HttpTransport::openHttpGetStream(address.toUrl(), {});
    // A request that cannot be opened gives empty text. getRequests then finds no array and
    // returns an empty list, so an empty list does not prove that the server answered.
    return stream != nullptr ? stream->readEntireStreamAsString() : juce::String();
}

std::vector<ContentServiceServer::Request> ContentServiceServer::getRequests() const {
    std::vector<Request> result;
    const auto parsed = juce::JSON::parse(control("_control/requests", {}, false));
    if (const auto* list = parsed.getArray())
        for (const auto& entry : *list)
            result.push_back({entry["method"].toString(), entry["path"].toString(), entry["headers"].toString(),
                              entry["body"].toString(), entry["key"].toString()});
    return result;
}

void ContentServiceServer::setFault(const juce::String& fault, const juce::String& method) {
    // The var made from this pointer below takes shared ownership and deletes the object, so it
    // must not be deleted here.
    auto* order = new juce::DynamicObject();
    order->setProperty("fault", fault);
    order->setProperty("method", method);
    control("_control/fault", juce::JSON::toString(juce::var(order), true), true);
}

void ContentServiceServer::reset() {
    control("_control/reset", "{}", true);
}

TemporaryContentService::TemporaryContentService(const juce::String& publicPath,
                                                 const std::vector<std::pair<juce::String, juce::String>>& betaPaths) {
    const auto servedFolder = [this](const juce::String& path) {
        const auto served = path.isEmpty() ? getFolder() : getFolder().getChildFile(path);
        // TemporaryFile only chooses an unused name; this call turns it into a folder.
        served.createDirectory();
        return served;
    };
    ContentServiceServer::Options options;
    options.publicFolder = servedFolder(publicPath);
    for (const auto& [key, path] : betaPaths)
        options.betaFolders.emplace_back(key, servedFolder(path));
    server = std::make_unique<ContentServiceServer>(options);
}

TemporaryContentService::~TemporaryContentService() {
    // The server process is stopped before its folder disappears. The recursive delete is needed
    // because TemporaryFile's own clean-up does not remove a folder that has contents.
    server.reset();
    getFolder().deleteRecursively();
}

}  // namespace contentservice
