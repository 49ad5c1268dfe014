#pragma once

#include "cloud/content/ContentServiceClient.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace contentservice {

// The loopback content service (content_service_server.py) as a test sees it:
// started on 127.0.0.1 on a free port, stopped with the object.
class ContentServiceServer {
public:
    struct Options {
        juce::File publicFolder;
        std::vector<std::pair<juce::String, juce::File>> betaFolders;
        // Serve https with this certificate and key instead of http.
        juce::File tlsCertificate;
        juce::File tlsKey;
    };

    struct Request {
        juce::String method;
        juce::String path;
        juce::String headers;  // as received, "Name: value" CR LF each
        juce::String body;
        juce::String key;
    };

    explicit ContentServiceServer(const Options& options);
    ~ContentServiceServer();

    bool isRunning() const { return port > 0; }
    int getPort() const { return port; }
    // "127.0.0.1:<port>", the value of the host setting.
    juce::String getHost() const;
    // A client configuration that reaches this server.
    cloud::ContentServiceConfig makeConfig(const juce::String& servicePath = "SonoCraftService.svc") const;

    // Every request since the last reset, in order.
    std::vector<Request> getRequests() const;
    void setFault(const juce::String& fault, const juce::String& method = {});
    // Forgets the requests and clears the fault.
    void reset();

private:
    juce::String control(const juce::String& path, const juce::String& body, bool post) const;

    juce::ChildProcess process;
    int port = 0;
    bool tls = false;
};

// The loopback content service a whole suite shares, serving folders of a
// temporary folder made for it; the service stops and the folder goes with
// the object.
class TemporaryContentService {
public:
    // The public content is served from the folder at `publicPath` inside the
    // temporary one (the temporary folder itself when empty), each beta key's
    // from the folder at its path there; the folders are made first.
    explicit TemporaryContentService(const juce::String& publicPath = {},
                                     const std::vector<std::pair<juce::String, juce::String>>& betaPaths = {});
    ~TemporaryContentService();

    juce::File getFolder() const { return folder.getFile(); }
    ContentServiceServer& getServer() { return *server; }

private:
    juce::TemporaryFile folder;
    std::unique_ptr<ContentServiceServer> server;
};

}  // namespace contentservice
