/*
 * Exercises the SOAP content client in three layers: the plain text work of building the request
 * envelope and unwrapping the answer, the reading of its configuration from the settings, and
 * whole calls over HTTP to a test server. The fixture starts one server for its suite and resets
 * it before each test. A test then sets a key or a fault, calls a client method and inspects the
 * answer or the requests the server recorded. A failed call gives empty text, so the failure tests
 * ask only whether the answer is empty. The TLS test runs a server of its own with freshly made
 * certificates.
 */
#include "settings/AppSettings.h"
#include "cloud/content/ContentServiceClient.h"
#include "contentservice/ContentServiceServer.h"
#include "pedal/ManualMessageThread.h"
#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using cloud::ContentServiceClient;
using contentservice::ContentServiceServer;

// Written out here rather than read from the client, so that a changed built-in key fails
// KeyHandling and the comparisons of request bodies.
const juce::String kDefaultKey = "RB42TJ9WMC5PEH7N_wgiplom";
const juce::String kBetaKey = "BETA-1234";

juce::File fixtures() {
    return juce::File(SONOCRAFT_CLOUD_FIXTURES);
}

// Inserts the key as it is given, so a test of special characters passes the escaped form itself.
// The blanks around the equals sign of xmlns belong to the compared text.
juce::String expectedEnvelope(const juce::String& method, const juce::String& key) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + method +
           " xmlns = \"http://sonocraft.example/content/\"><key>" + key + "</key></" + method +
           "></s:Body></s:Envelope>";
}

class ContentServiceClientTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The beta folder is tied to kBetaKey, which is
    // what lets ChoosesPublicOrBetaContentByKey tell the two sets of content apart.
    static void SetUpTestSuite() {
        ContentServiceServer::Options options;
        options.publicFolder = fixtures().getChildFile("public");
        options.betaFolders.emplace_back(kBetaKey, fixtures().getChildFile("beta"));
        server = std::make_unique<ContentServiceServer>(options);
    }
    static void TearDownTestSuite() { server.reset(); }

    // The server outlives each test, so faults and recorded requests must go first: tests expect
    // their own request at index 0. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(server->isRunning());
        server->reset();
    }

    static std::unique_ptr<ContentServiceServer> server;
};

std::unique_ptr<ContentServiceServer> ContentServiceClientTest::server;

TEST(ContentServiceEnvelope, IsOneLineInTheServiceShape) {
    EXPECT_EQ(ContentServiceClient::buildEnvelope("GetAllSelectTypes", "K1"),
              expectedEnvelope("GetAllSelectTypes", "K1"));
    // An empty key still produces a key element; the element is not left out.
    EXPECT_EQ(ContentServiceClient::buildEnvelope("GetVersionsAndInfo", ""),
              "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><GetVersionsAndInfo "
              "xmlns = \"http://sonocraft.example/content/\"><key></key></GetVersionsAndInfo></s:Body></s:Envelope>");
}

// All five characters that XML predefines entities for are escaped, both kinds of quote included.
TEST(ContentServiceEnvelope, EscapesTheKeyAsXmlText) {
    EXPECT_EQ(ContentServiceClient::buildEnvelope("M", "a<b>&\"'"),
              expectedEnvelope("M", "a&lt;b&gt;&amp;&quot;&apos;"));
}

// The client's own key wins over the caller's, and the caller's counts only while the own key is
// empty. With the default key set, "caller" is ignored; after setKey("") it is used; with "other"
// set, an empty caller key changes nothing.
TEST(ContentServiceEnvelope, KeyHandling) {
    ContentServiceClient client;
    EXPECT_EQ(ContentServiceClient::getDefaultKey(), kDefaultKey);
    EXPECT_EQ(client.getKey(), kDefaultKey);
    EXPECT_EQ(client.effectiveKey("caller"), kDefaultKey);
    client.setKey("");
    EXPECT_EQ(client.effectiveKey("caller"), "caller");
    client.setKey("other");
    EXPECT_EQ(client.effectiveKey(""), "other");
    client.resetKey();
    EXPECT_EQ(client.getKey(), kDefaultKey);
}

TEST(ContentServiceConfig, ReadsHostPathAndTimeOutFromTheSettings) {
    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread messageThread;
    settings::AppSettings settings(profile.getDataFolder(), messageThread);
    const auto defaults = cloud::ContentServiceConfig::fromSettings(settings);
    EXPECT_EQ(defaults.host, cloud::ContentServiceConfig().host);
    EXPECT_EQ(defaults.servicePath, "SonoCraftService.svc");
    EXPECT_EQ(defaults.timeoutSeconds, 5);
    EXPECT_EQ(defaults.scheme, "https");

    // An address without a scheme keeps https, even for a loopback host, and the port stays part
    // of the host.
    settings.setString(settings::AppSettings::kWebServer, "127.0.0.1:8080");
    settings.setString(settings::AppSettings::kWebService, "api/SonoCraftService.svc");
    settings.setString(settings::AppSettings::kHttpTimeout, "9");
    const auto changed = cloud::ContentServiceConfig::fromSettings(settings);
    EXPECT_EQ(changed.host, "127.0.0.1:8080");
    EXPECT_EQ(changed.servicePath, "api/SonoCraftService.svc");
    EXPECT_EQ(changed.timeoutSeconds, 9);
    EXPECT_EQ(changed.scheme, "https");

    settings.setString(settings::AppSettings::kWebServer, "http://127.0.0.1:8080");
    const auto loopback = cloud::ContentServiceConfig::fromSettings(settings);
    EXPECT_EQ(loopback.scheme, "http");
    EXPECT_EQ(loopback.host, "127.0.0.1:8080");
    // The scheme is recognised in capitals too, and comes out in small letters.
    settings.setString(settings::AppSettings::kWebServer, "HTTPS://content.example");
    EXPECT_EQ(cloud::ContentServiceConfig::fromSettings(settings).scheme, "https");
    EXPECT_EQ(cloud::ContentServiceConfig::fromSettings(settings).host, "content.example");
}

TEST(ContentServiceUnwrap, AcceptsOnlyAResponseWithAResult) {
    const juce::String ns = "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"";
    struct Case {
        const char* name;
        juce::String response;
        bool accepted;
    };
    // Accepted means that a result element is found inside the response, even an empty one.
    // Element names are compared with their case. The last row holds a result like the first one;
    // the document type with its entity is what sets it apart.
    const Case cases[] = {
        {"result",
         "<s:Envelope " + ns + "><s:Body><MResponse><MResult><a:X>1</a:X></MResult></MResponse></s:Body></s:Envelope>",
         true},
        {"text before the response",
         "<s:Envelope " + ns + "><s:Body>text<MResponse><MResult/></MResponse></s:Body></s:Envelope>", true},
        {"fault",
         "<s:Envelope " + ns + "><s:Body><s:Fault><faultcode>s:Client</faultcode></s:Fault></s:Body></s:Envelope>",
         false},
        {"no result", "<s:Envelope " + ns + "><s:Body><MResponse/></s:Body></s:Envelope>", false},
        {"child not a result", "<s:Envelope " + ns + "><s:Body><MResponse><Other/></MResponse></s:Body></s:Envelope>",
         false},
        {"no body", "<s:Envelope " + ns + "><s:Header/></s:Envelope>", false},
        {"body in other case", "<s:Envelope " + ns + "><s:body><MResponse><MResult/></MResponse></s:body></s:Envelope>",
         false},
        {"root in other case", "<s:envelope " + ns + "><s:Body><MResponse><MResult/></MResponse></s:Body></s:envelope>",
         false},
        {"wrong root", "<Envelope><s:Body><MResponse><MResult/></MResponse></s:Body></Envelope>", false},
        {"not xml", "Service unavailable", false},
        {"empty", "", false},
        {"entity declaration",
         "<!DOCTYPE s:Envelope [<!ENTITY x \"y\">]><s:Envelope " + ns +
             "><s:Body><MResponse><MResult>&x;</MResult></MResponse></s:Body></s:Envelope>",
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentServiceClient::unwrapSoapResult(c.response).isNotEmpty(), c.accepted) << c.name;
}

// The result element becomes the root of a new document with its own declaration and CRLF line
// ends. The prefix "s" is bound to "x" here and the answer is still accepted, so the namespace
// address itself is not compared.
TEST(ContentServiceUnwrap, WritesTheResultAsADocument) {
    const auto text = ContentServiceClient::unwrapSoapResult(
        "<s:Envelope xmlns:s=\"x\"><s:Body><MResponse><MResult/></MResponse></s:Body></s:Envelope>");
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<MResult/>\r\n");
}

TEST_F(ContentServiceClientTest, SendsTheEnvelopeAndHeadersByteExact) {
    ContentServiceClient client(server->makeConfig());
    // The caller's key must not appear in the request, as the client still has its default key.
    EXPECT_TRUE(client.getAllProductTypesFull("ignored").isNotEmpty());

    const auto requests = server->getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/SonoCraftService.svc");
    EXPECT_EQ(requests[0].body, expectedEnvelope("GetAllProductTypesFull", kDefaultKey));
    // The line breaks on both sides make the check cover the whole header line, so a longer value
    // or another header ending in the same text would not pass.
    EXPECT_TRUE(requests[0].headers.contains(
        "\r\nSOAPAction: \"http://sonocraft.example/content/ISonoCraftService/GetAllProductTypesFull\"\r\n"))
        << requests[0].headers;
    EXPECT_TRUE(requests[0].headers.contains("\r\nContent-Type: text/xml; charset=utf-8\r\n")) << requests[0].headers;
    // With an Expect header, an HTTP client may hold the body back until the server sends an
    // interim answer.
    EXPECT_FALSE(requests[0].headers.contains("Expect:"));
}

// Walks one client through its key states: default, empty, beta, then default again.
// getVersionsAndInfo takes no caller key, so with the own key empty it sends an empty one, where
// getAllArtistsFullBeta sends "caller".
TEST_F(ContentServiceClientTest, EveryMethodCarriesTheEffectiveKey) {
    ContentServiceClient client(server->makeConfig());
    client.getVersionsAndInfo();
    client.getAllSonocraftsFullBeta("caller");
    client.setKey("");
    client.getVersionsAndInfo();
    client.getAllArtistsFullBeta("caller");
    client.setKey(kBetaKey);
    client.getAllProductsFullBeta("");
    client.getAllEffectsFullBeta("x");
    client.resetKey();
    client.getAllSelectTypes("x");

    const auto requests = server->getRequests();
    const std::pair<const char*, juce::String> expected[] = {
        {"GetVersionsAndInfo", kDefaultKey},  {"GetAllSonocraftsFullBeta", kDefaultKey},
        {"GetVersionsAndInfo", ""},           {"GetAllArtistsFullBeta", "caller"},
        {"GetAllProductsFullBeta", kBetaKey}, {"GetAllEffectsFullBeta", kBetaKey},
        {"GetAllSelectTypes", kDefaultKey},
    };
    // Must stop the test on a mismatch, since the loop below indexes the expected array by the
    // number of requests.
    ASSERT_EQ(requests.size(), std::size(expected));
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, expected[i].first);
        EXPECT_EQ(requests[i].body, expectedEnvelope(expected[i].first, expected[i].second));
    }
}

// Both calls use the same client and method, so only the key can account for the different
// content.
TEST_F(ContentServiceClientTest, ChoosesPublicOrBetaContentByKey) {
    ContentServiceClient client(server->makeConfig());
    const auto publicTypes = client.getAllProductTypesFull("");
    client.setKey(kBetaKey);
    const auto betaTypes = client.getAllProductTypesFull("");

    EXPECT_TRUE(publicTypes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(publicTypes.contains("<a:Name>Pedal</a:Name>"));
    EXPECT_TRUE(betaTypes.contains("<a:Name>Beta pedal</a:Name>"));
    EXPECT_TRUE(publicTypes.contains("\r\n"));
}

// Only a whole answer with a success status from the configured host is
// content: an error page with a valid body, an answer that drips without end
// and a redirect to another host give nothing.
TEST_F(ContentServiceClientTest, FailuresGiveEmptyText) {
    struct Case {
        const char* fault;
        bool accepted;
    };
    // One client goes through all the rows. The accepted one comes last, which also shows that
    // eight failures in a row do not spoil a later call.
    const Case cases[] = {
        {"refused", false},   {"soapfault", false}, {"nonxml", false},    {"wrongroot", false},  {"noresult", false},
        {"status500", false}, {"drip", false},      {"elsewhere", false}, {"emptyresult", true},
    };
    auto config = server->makeConfig();
    // Short limits keep the table quick. The dripping answer does not end by itself, so the client
    // has to be the one that stops.
    config.timeoutSeconds = 1;
    config.deadlineSeconds = 2;
    ContentServiceClient client(config);
    for (const auto& c : cases) {
        server->setFault(c.fault);
        EXPECT_EQ(client.getAllProductTypesFull("").isNotEmpty(), c.accepted) << c.fault;
    }
}

// The key travels in the request body: a redirect to another host name is
// not followed, so the key never reaches it.
TEST_F(ContentServiceClientTest, TheKeyNeverFollowsARedirectToAnotherHost) {
    server->setFault("elsewhere");
    ContentServiceClient client(server->makeConfig());
    client.setKey(kBetaKey);
    EXPECT_TRUE(client.getAllSonocraftsFullBeta("").isEmpty());
    const auto requests = server->getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].headers.contains("Host: 127.0.0.1:")) << requests[0].headers;
}

// Lets a caller tell a service that has nothing to offer, which gives a document, from a failed
// call, which gives empty text.
TEST_F(ContentServiceClientTest, EmptyResultIsADocumentNotEmptyText) {
    server->setFault("emptyresult");
    ContentServiceClient client(server->makeConfig());
    const auto text = client.getAllSelectTypes("");
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
    EXPECT_TRUE(text.contains("<GetAllSelectTypesResult")) << text;
}

TEST_F(ContentServiceClientTest, AStalledServiceGivesUpAfterTheTimeOut) {
    server->setFault("stall");
    auto config = server->makeConfig();
    config.timeoutSeconds = 1;
    ContentServiceClient client(config);
    EXPECT_TRUE(client.getAllProductTypesFull("").isEmpty());
}

TEST_F(ContentServiceClientTest, NoServerGivesEmptyText) {
    auto config = server->makeConfig();
    // Port 1 of the loopback address, where no service is expected to listen.
    config.host = "127.0.0.1:1";
    ContentServiceClient client(config);
    EXPECT_TRUE(client.getVersionsAndInfo().isEmpty());
}

// The slashes inside the path are kept as they are; only the leading one is added.
TEST_F(ContentServiceClientTest, APathWithSlashesIsUsedUnchanged) {
    ContentServiceClient client(server->makeConfig("api/v2/SonoCraftService.svc"));
    EXPECT_TRUE(client.getVersionsAndInfo().contains("a:LatestVersion"));
    const auto requests = server->getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/v2/SonoCraftService.svc");
}

// Unlike the SOAP calls, the stream hands over whatever body arrives, also that of an error
// status. A null stream means that there was no answer at all, or that the address is not an HTTP
// one.
TEST_F(ContentServiceClientTest, GetStreamDeliversAnyBody) {
    const auto base = "http://" + server->getHost() + "/files/";
    auto image = cloud::HttpTransport::openHttpGetStream(base + "icon.png", {});
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->readEntireStreamAsString(), "PNGDATA");

    auto missing = cloud::HttpTransport::openHttpGetStream(base + "missing.png", {});
    ASSERT_NE(missing, nullptr);  // the status is not examined
    EXPECT_EQ(missing->readEntireStreamAsString(), "not found");

    EXPECT_EQ(cloud::HttpTransport::openHttpGetStream("http://127.0.0.1:1/x.png", {}), nullptr);
    EXPECT_EQ(cloud::HttpTransport::openHttpGetStream("file:///etc/hostname", {}), nullptr);
}

// A certificate authority made for this run only, and a server certificate
// for 127.0.0.1 signed by it.
class TestCertificates {
public:
    // Makes the authority first, then the server's key and signing request, then the certificate
    // signed by the authority. Each step reads files of the earlier ones, so the chain stops at
    // the first failure and leaves ok false.
    TestCertificates() : folder(juce::File::createTempFile("tls")) {
        folder.createDirectory();
        const auto path = [this](const char* name) { return folder.getChildFile(name).getFullPathName(); };
        // Names the IP address alone as the subject, which is why the same certificate fails for
        // "localhost" later on.
        folder.getChildFile("san.ext").replaceWithText("subjectAltName=IP:127.0.0.1\n");
        ok = run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                  "/CN=Test content CA", "-keyout", path("ca.key"), "-out", path("ca.pem")}) &&
             run({"openssl", "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                  path("server.key"), "-out", path("server.csr")}) &&
             run({"openssl", "x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
                  "-CAcreateserial", "-days", "2", "-extfile", path("san.ext"), "-out", path("server.pem")});
    }
    ~TestCertificates() { folder.deleteRecursively(); }

    bool ok = false;
    juce::File file(const char* name) const { return folder.getChildFile(name); }

private:
    // Gives false when the program cannot be started, runs beyond a minute or exits with a code
    // other than 0. The output is read to its end before the wait, so the child cannot block on a
    // full pipe.
    static bool run(const juce::StringArray& command) {
        juce::ChildProcess process;
        if (!process.start(command, juce::ChildProcess::wantStdErr))
            return false;
        process.readAllProcessOutput();
        return process.waitForProcessToFinish(60000) && process.getExitCode() == 0;
    }

    juce::File folder;
};

TEST(ContentServiceTls, TrustsOnlyAVerifiedCertificate) {
    // Declared before the server, so the folder with the key and certificate files is deleted only
    // after the server is gone.
    TestCertificates certificates;
    ASSERT_TRUE(certificates.ok);
    ContentServiceServer::Options options;
    options.publicFolder = fixtures().getChildFile("public");
    options.tlsCertificate = certificates.file("server.pem");
    options.tlsKey = certificates.file("server.key");
    ContentServiceServer tlsServer(options);
    ASSERT_TRUE(tlsServer.isRunning());

    auto trusted = tlsServer.makeConfig();
    trusted.trust.caFile = certificates.file("ca.pem");
    EXPECT_TRUE(ContentServiceClient(trusted).getVersionsAndInfo().contains("a:LatestVersion"));

    // The system's store does not know the test authority.
    EXPECT_TRUE(ContentServiceClient(tlsServer.makeConfig()).getVersionsAndInfo().isEmpty());

    // Verified against the authority, but not for this host name.
    auto wrongName = trusted;
    // Keeps the port and the trusted authority, so the host name is the only thing that differs
    // from the call that succeeded.
    wrongName.host = "localhost:" + juce::String(tlsServer.getPort());
    EXPECT_TRUE(ContentServiceClient(wrongName).getVersionsAndInfo().isEmpty());
}

}  // namespace
