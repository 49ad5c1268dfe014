#pragma once

#include "cloud/CloudAccountMessages.h"
#include "cloud/CloudUserAccount.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace cloudtest {

// Receives the account's answers on the message thread (the test's thread).
class RecordingListener : public juce::MessageListener {
public:
    struct Answer {
        int type = 0;
        juce::String className;
        juce::var json;
    };

    void handleMessage(const juce::Message& message) override {
        if (auto* answer = dynamic_cast<const cloud::CloudAccountMessage*>(&message))
            answers.push_back({answer->getType(), answer->toString(), juce::JSON::parse(answer->getPayload())});
    }

    std::vector<Answer> answers;
};

// One account with a recording listener; `settle` waits for the worker to
// finish and delivers what it posted.
class AccountHarness {
public:
    explicit AccountHarness(const juce::String& serverUrl, int timeoutMs = 2000,
                            int lateAnswerWindowMs = cloud::CloudUserAccount::kDefaultLateAnswerWindowMs) {
        cloud::CloudUserAccount::Endpoint endpoint;
        endpoint.serverUrl = serverUrl;
        endpoint.requestTimeoutMs = timeoutMs;
        endpoint.lateAnswerWindowMs = lateAnswerWindowMs;
        account.setEndpoint(endpoint);
        account.setListener(&listener);
    }

    // Waits for the request to end, then delivers messages until `count`
    // answers have arrived in all (or none came for a minute).
    bool settle(size_t count) {
        if (!account.waitForThreadToExit(60000))
            return false;
        return uitest::dispatchUntil([&] { return listener.answers.size() >= count; }, 60000);
    }

    // Delivers messages until an answer of the type that holds the key as
    // "true" (or, with a null key, one without "pending") has arrived since
    // the `from`th; that answer, or an empty one after a minute.
    RecordingListener::Answer awaitAnswer(int type, const char* key, size_t from = 0) {
        const auto find = [&]() -> const RecordingListener::Answer* {
            for (size_t i = from; i < listener.answers.size(); ++i) {
                const auto& each = listener.answers[i];
                if (each.type == type &&
                    (key != nullptr ? each.json[key].toString() == "true" : each.json["pending"].toString() != "true"))
                    return &each;
            }
            return nullptr;
        };
        uitest::dispatchUntil([&] { return find() != nullptr; }, 60000);
        const auto* found = find();
        return found != nullptr ? *found : RecordingListener::Answer();
    }

    // The last answer once it has arrived.
    RecordingListener::Answer last() const { return listener.answers.back(); }

    // The answer to one request that had to be taken.
    RecordingListener::Answer answerOf(bool taken) {
        EXPECT_TRUE(taken);
        EXPECT_TRUE(settle(listener.answers.size() + 1));
        return listener.answers.empty() ? RecordingListener::Answer() : last();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    RecordingListener listener;
    cloud::CloudUserAccount account;
};

}  // namespace cloudtest
