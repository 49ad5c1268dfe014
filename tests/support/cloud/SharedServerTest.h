#pragma once

#include <gtest/gtest.h>

namespace support::cloud {

// A test suite whose server (ScriptedServer or CloudBackend) starts once
// before its first test and stops after its last.
template <class Server>
class SharedServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new Server(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    // A name no other test of the run uses (the backend keeps its users).
    static juce::String uniqueName(const juce::String& stem) { return stem + juce::String(++nameCounter); }

    static inline Server* server = nullptr;
    static inline int nameCounter = 0;
};

}  // namespace support::cloud
