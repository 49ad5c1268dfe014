#pragma once

#include "appdatabase/storage/SonocraftStorage.h"
#include "ui/librarian/browse/BrowseEventSinkIf.h"

namespace librarian_support {

// Records what the browse state reports, in order. Like the application, it
// selects a reported preset in the storage when it is given one.
class RecordingBrowseEvents : public librarian::BrowseEventSinkIf {
public:
    void postSendSonocraftToPedal() override { events.add("send"); }
    void selectedSonocraftChanged(const juce::String& id) override {
        events.add("preset " + id);
        if (storage != nullptr)
            storage->setCurrentSonocraft(id);
    }
    void selectedBoardChanged(const juce::String& id) override { events.add("board " + id); }
    // As the application while it asks about edits not saved.
    bool choiceAwaitsAnswer() const override { return awaitingAnswer; }
    bool addFavorite(const juce::String& id) override {
        events.add("favourite " + id);
        return true;
    }
    bool removeFavorite(const juce::String& id) override {
        events.add("unfavourite " + id);
        return true;
    }
    bool setSelectedDescription(const juce::String& text) override {
        events.add("description " + text);
        return true;
    }

    int sends() const {
        int n = 0;
        for (const auto& e : events)
            n += e == "send" ? 1 : 0;
        return n;
    }

    juce::StringArray events;
    appdatabase::SonocraftStorage* storage = nullptr;
    bool awaitingAnswer = false;
};

}  // namespace librarian_support
