#pragma once

#include "librarian/BrowseLibrary.h"
#include "librarian/FakeBrowseModel.h"
#include "librarian/RecordingBrowseEvents.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

#include <gtest/gtest.h>

#include <memory>

// A browse state over an empty library, a fake model and recorded events.
class BrowseFixture : public ::testing::Test {
protected:
    // Content ids of catalogue products: a single-effect pedal (product 115)
    // and a multi-effect pedalboard (product 52).
    static constexpr int kMarlin = 3762;
    static constexpr int kMarlinPedal = 115;
    static constexpr int kPalisade = 45368;
    static constexpr int kPalisadePedal = 52;
    static constexpr const char* kDelayType = "Lantern Marlin 2 Delay";
    static constexpr const char* kHiddenType = "Lantern Tandem Doubler";

    BrowseFixture() {
        librarian::LibraryBrowseState::Services services;
        services.storage = &library.storage();
        services.model = &model;
        services.paneLayout = &pane;
        services.events = &events;
        events.storage = &library.storage();
        services.contentImageFolder = "/img";
        state = std::make_unique<librarian::LibraryBrowseState>(services);
    }

    void connect(int productId) {
        model.connected = true;
        model.connectedProductId = productId;
    }

    static juce::var parse(const juce::String& json) { return juce::JSON::parse(json); }
    static juce::var itemsOf(const juce::var& description) { return description[librarian::keys::items]; }
    // Item i, or void past the end (a missing row fails the test instead of crashing it).
    static juce::var itemAt(const juce::var& description, int i) {
        const juce::var items = itemsOf(description);
        return items.isArray() && juce::isPositiveAndBelow(i, items.size()) ? items[i] : juce::var();
    }
    static juce::var uiStateOf(const juce::var& description) { return description[librarian::keys::uiState]; }
    static juce::String contentTypeOf(const juce::var& description) {
        return description[librarian::keys::contentType].toString();
    }
    // One text of every item.
    static juce::StringArray column(const juce::var& description, const juce::Identifier& key) {
        juce::StringArray texts;
        const juce::var items = itemsOf(description);
        for (int i = 0; i < items.size(); ++i)
            texts.add(items[i][key].toString());
        return texts;
    }
    // The property names of an object, in order.
    static juce::StringArray keysOf(const juce::var& object) {
        juce::StringArray names;
        if (auto* dynamic = object.getDynamicObject())
            for (const auto& property : dynamic->getProperties())
                names.add(property.name.toString());
        return names;
    }

    librarian_support::BrowseLibrary library;
    librarian_support::FakeBrowseModel model;
    librarian_support::RecordingBrowseEvents events;
    librarian::PaneLayoutSettings pane;
    std::unique_ptr<librarian::LibraryBrowseState> state;
};
