// What an answer costs in memory: about its own size when accepted, at most
// the cap when refused, however large it is and whether or not it says so.
#include "cloud/ScriptedServer.h"
#include "cloud/SharedServerTest.h"
#include "cloud/cloudsdk/HttpExchange.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using support::cloud::ScriptedServer;

constexpr juce::int64 kMebibyte = 1024 * 1024;

// The process's peak resident size in bytes since the last reset.
juce::int64 peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return -1;
}

bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

class HttpExchangeTest : public support::cloud::SharedServerTest<ScriptedServer> {};

TEST_F(HttpExchangeTest, AnAnswerTakesAboutItsOwnSizeAndNeverMoreThanTheCap) {
    ASSERT_TRUE(server->isRunning());
    constexpr juce::int64 kUnit = 1024;
    constexpr juce::int64 kCap = 128 * kMebibyte;
    const struct {
        const char* what;
        juce::int64 megabytes;
        bool announced;
        bool accepted;
    } cases[] = {
        {"within the cap, announced", 96, true, true},
        {"within the cap, streamed", 96, false, true},
        {"announced past the cap", 300, true, false},
        {"streamed past the cap", 300, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const juce::int64 units = c.megabytes * kMebibyte / kUnit;
        server->script(
            ScriptedServer::RepeatedAnswer{200, {}, juce::String::repeatedString("x", kUnit), {}, units, c.announced});
        cloudsdk::HttpExchangeRequest request;
        request.url = server->getBaseUrl() + "/package";
        request.limits.maxResponseBytes = static_cast<size_t>(kCap);
        ASSERT_TRUE(resetPeakResident());
        const juce::int64 before = peakResidentBytes();

        const auto result = cloudsdk::performHttpExchange(request);

        const juce::int64 growth = peakResidentBytes() - before;
        EXPECT_EQ(result.completed, c.accepted) << result.error;
        EXPECT_EQ(result.tooLarge, !c.accepted);
        EXPECT_EQ(static_cast<juce::int64>(result.body.getSize()), c.accepted ? units * kUnit : 0);
        // Accepted: the body once, with room for one step of its growth;
        // refused: never beyond the cap.
        const juce::int64 bound = c.accepted ? units * kUnit * 3 / 2 : kCap + 16 * kMebibyte;
        EXPECT_LT(growth, bound) << "peak growth in MB: " << growth / kMebibyte;
        server->takeRequests();
    }
}

}  // namespace
