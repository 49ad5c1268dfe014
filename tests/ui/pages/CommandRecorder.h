#pragma once

#include "ui/pages/ApplicationCommandManager.h"

#include <vector>

// A command target that takes the listed commands and records each perform;
// it makes itself the first target of the global manager while it lives.
class CommandRecorder : public juce::ApplicationCommandTarget {
public:
    explicit CommandRecorder(std::vector<juce::CommandID> ids) : commands(std::move(ids)) {
        ui::getApplicationCommandManager().setFirstCommandTarget(this);
    }
    ~CommandRecorder() override { ui::deleteApplicationCommandManager(); }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& out) override {
        for (auto id : commands)
            out.add(id);
    }
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override {
        info.setInfo("command " + juce::String(id), {}, "test", 0);
    }
    bool perform(const InvocationInfo& info) override {
        performed.push_back(info.commandID);
        return true;
    }

    std::vector<juce::CommandID> performed;

private:
    std::vector<juce::CommandID> commands;
};
