#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

namespace app {

class ApplicationCore;

// A board the user asked a command-protocol pedalboard to play, until the
// pedal's word on it. The window frames a board only once the pedal reports
// playing it; what the user reads here is why that may not come: the pedal
// refused the board, did not answer in time (and, should it answer later,
// that it went there after all), or was unplugged before it answered. While
// its answer is due the window says what it waits for; once it is overdue,
// a silent pedal no longer holds the window. One move at a time: a later
// choice replaces the one awaited. Message thread only.
class BoardMove {
public:
    static constexpr const char* kNotChangedTitle = "Board not changed";
    static constexpr const char* kNotConfirmedTitle = "Board not confirmed";
    static constexpr const char* kChangedAfterAllTitle = "Board changed after all";
    // As long as the pedal has for a store's answer.
    static constexpr int kAnswerLimitMs = 4000;

    explicit BoardMove(ApplicationCore& core);

    // The pedal was asked to play the board with that index (from 0) by the
    // request with that session id.
    void asked(int boardIndex, uint32_t sessionId);
    // The pedal's answer to a settings write: the move's when the session is its.
    void onAnswered(uint32_t sessionId, int32_t resultCode);
    // The time for the pedal's answer is up.
    void onAnswerOverdue();
    void onPedalGone();
    // The pedal's answer is overdue and still awaited: its silence holds no page.
    bool hasStoppedWaitingForAnswer() const { return awaited.has_value() && awaited->overdue; }

    // What the window says while it waits for the answer.
    static juce::String waitText(const juce::String& productName, const juce::String& board);

private:
    struct Awaited {
        uint32_t sessionId = 0;
        // "board 2B", and the product's name, as the user reads them.
        juce::String board;
        juce::String productName;
        // The user has been told that the pedal did not answer in time.
        bool overdue = false;
    };

    void end();

    ApplicationCore& core;
    std::optional<Awaited> awaited;
};

}  // namespace app
