#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// A click on a page's button takes the keyboard from the field typed last,
// and the toolkit tells that field in a message of its own. `end` (an answer,
// a change of form) runs as the next message, before the toolkit has caught
// up with the field; returns once every message these set going has run.
inline bool endAfterTheKeyboardLeft(juce::TextEditor& typedLast, const std::function<void()>& end) {
    typedLast.focusLost(juce::Component::focusChangedByMouseClick);
    // Shared with the messages, which a test that gave up may leave behind.
    const auto settled = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([end, settled] {
        end();
        juce::MessageManager::callAsync([settled] { *settled = true; });
    });
    for (int slice = 0; slice < 1000 && !*settled; ++slice)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    return *settled;
}
