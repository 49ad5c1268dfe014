#pragma once

#include "ui/librarian/DetailHostIf.h"

#include <algorithm>
#include <map>
#include <vector>

// The detail pane's application: records commands and favourite changes,
// keeps names and one selected description, a clock the test moves, and
// records the addresses given to the opener.
struct RecordingDetailHost : librarian::DetailHostIf {
    std::vector<int> commands;
    std::vector<bool> favorites;
    std::map<juce::String, juce::String> names;
    bool hasSelection = true;
    bool refuseFavorites = false;
    juce::String storedDescription;
    juce::String boardName;
    juce::String notice;
    juce::uint32 now = 10000;
    std::vector<juce::String> opened;

    void invokeCommand(int id) override { commands.push_back(id); }
    // Answers as the library would: kept, unless refusing.
    bool setFavorite(bool favorite) override {
        favorites.push_back(favorite);
        return !refuseFavorites;
    }
    juce::String getSonocraftName(const juce::String& id) override {
        const auto found = names.find(id);
        return found != names.end() ? found->second : juce::String();
    }
    juce::String updateSelectedSonocraftDescription(const juce::String& text) override {
        if (hasSelection)
            storedDescription = text;
        return hasSelection ? storedDescription : juce::String();
    }
    juce::String getCurrentBoardName() override { return boardName; }
    juce::String getNoticeText() override { return notice; }
    juce::uint32 getMillisecondCounter() override { return now; }
    void openAddress(const juce::URL& address) override { opened.push_back(address.toString(true)); }

    int count(int command) const { return static_cast<int>(std::count(commands.begin(), commands.end(), command)); }
};
