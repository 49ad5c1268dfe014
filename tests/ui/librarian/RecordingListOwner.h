/*
 * Stands in for the pane that owns a result list, so tests can read back what the list asked of
 * it. The void overrides append to public containers or raise a counter, and the two getters give
 * made-up answers without looking anything up. The inline builders turn plain values into the JSON
 * text a list takes as its content, with userPresets built on makeRow and makeListJson.
 */
#pragma once

#include "ui/librarian/ResultListOwnerIf.h"

#include <vector>

// Records what the result list asks of its pane.
struct RecordingListOwner : librarian::ResultListOwnerIf {
    // boardDropped fills this by position, so the order of the members must stay that of its
    // arguments.
    struct Drop {
        int source, target;
        juce::String type, dragged, targetId;
    };
    std::vector<int> clicks;
    int backs = 0;
    std::vector<Drop> drops;
    juce::StringArray deleted;
    // One array for every kind of dialog, so a test can check the order across kinds too.
    juce::StringArray dialogs;
    int moreRowsRequests = 0;

    void rowClicked(int row) override { clicks.push_back(row); }
    void moreRowsNeeded() override { ++moreRowsRequests; }
    void navigateBack() override { ++backs; }
    void boardDropped(int source, int target, const juce::String& type, const juce::String& dragged,
                      const juce::String& targetId) override {
        drops.push_back({source, target, type, dragged, targetId});
    }
    void showRenameDialog() override { dialogs.add("rename"); }
    void showCopyDialog() override { dialogs.add("copy"); }
    void showDeleteDialog() override { dialogs.add("delete"); }
    void deleteUserSonocraftAsync(const juce::String& id) override { deleted.add(id); }
    juce::String getSonocraftName(const juce::String& id) override { return "Name of " + id; }
    int getSonocraftModelId(const juce::String&) override { return 7; }
    void showBoardRenameDialog() override { dialogs.add("board rename"); }
};

// List descriptions as the browse state writes them.
inline juce::String makeListJson(const juce::String& contentType, const juce::Array<juce::var>& items) {
    // The var made from this object shares its ownership by reference count, so nothing here
    // deletes it.
    auto* object = new juce::DynamicObject();
    object->setProperty("Content type", contentType);
    object->setProperty("Items", items);
    return juce::JSON::toString(juce::var(object), true);
}

inline juce::var makeRow(std::initializer_list<std::pair<const char*, juce::var>> properties) {
    auto* object = new juce::DynamicObject();
    // A key given twice keeps its last value.
    for (const auto& [key, value] : properties)
        object->setProperty(key, value);
    return juce::var(object);
}

// User presets by their ids, in the order the list reads them, each named after its id.
inline juce::String userPresets(const juce::StringArray& ids) {
    juce::Array<juce::var> items;
    for (const auto& id : ids)
        items.add(makeRow({{"Primary text", "Name of " + id},
                           {"Sonocraft id", id},
                           {"Is user", true},
                           {"SettingsButtonIsEnabled", true}}));
    return makeListJson("User Sonocraft list items", items);
}
