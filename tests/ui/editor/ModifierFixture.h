/*
 * Lets tests see which commands a view sends and feed it mouse input without a real mouse. An
 * InvokedCommands object hooks into the shared command manager for its lifetime and logs the ids
 * in order.
 */
#pragma once

#include "ui/FakeModifierModel.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui::editor::testing {

// Records every command the modifier views and windows invoke.
class InvokedCommands : public juce::ApplicationCommandTarget {
public:
    explicit InvokedCommands(juce::Array<juce::CommandID> ids) : known(std::move(ids)) {
        getApplicationCommandManager().setFirstCommandTarget(this);
    }
    // Deleting the shared manager keeps it from holding a pointer to this dead target, so two
    // recorders must not overlap.
    ~InvokedCommands() override { deleteApplicationCommandManager(); }
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& out) override { out.addArray(known); }
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override {
        info.setInfo(juce::String::toHexString(id), {}, "modifier", 0);
    }
    // Returning true marks the command as handled. Repeats are logged too, which is what count
    // relies on.
    bool perform(const InvocationInfo& info) override {
        ids.push_back(info.commandID);
        return true;
    }
    long count(juce::CommandID id) const { return std::count(ids.begin(), ids.end(), id); }

    std::vector<juce::CommandID> ids;

private:
    juce::Array<juce::CommandID> known;
};

// A mouse event on the component: pressed at from, now at to.
inline juce::MouseEvent mouseAt(juce::Component& target, juce::Point<float> from, juce::Point<float> to) {
    const auto now = juce::Time::getCurrentTime();
    // The press and the event share one time stamp, and the last argument marks a drag only if the
    // position changed.
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), to,
                            juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now,
                            from, now, 1, from != to);
}

inline juce::Array<float> curveOf(std::initializer_list<float> values) {
    return juce::Array<float>(values);
}

}  // namespace ui::editor::testing
