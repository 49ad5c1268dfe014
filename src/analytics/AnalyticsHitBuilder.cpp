/*
 * Turns a batch of events into the request body, one line of URL-escaped key=value pairs per
 * event. The event's name selects a row of a fixed table, which says where category, action and
 * label come from; an event without a row gives no line. The pairs are first gathered in a keyed
 * list, so later steps can replace earlier values, and are escaped only when the line is put
 * together. The builder keeps no state between events beyond the tracking id and version text.
 */
#include "analytics/AnalyticsHitBuilder.h"

namespace analytics {

namespace {

// How the line of an event fills "ea" and "el": a fixed text, the event's
// name, or one of its parameters (with an optional fixed prefix).
enum class Source { fixed, eventName, parameter };

// The source fields decide how the texts beside them are read: as the value itself, as a parameter
// key, or not at all for eventName. An event has to have a row here to be sent.
struct EventRow {
    const char* name;
    const char* category;
    Source actionSource;
    const char* action;
    Source labelSource;
    const char* label;  // fixed text, or the parameter's key
    const char* labelPrefix;
    bool timing;  // "ev" carries the "seconds" parameter
};

constexpr const char* kUi = "on screen user interaction";

// clang-format off
const EventRow kEventRows[] = {
    {"startup",                                              "info",   Source::fixed,     "appStarted",                             Source::fixed,     "appStarted",                             "", false},
    {"shutdown",                                             "info",   Source::fixed,     "appStopped",                             Source::fixed,     "appStopped",                             "", false},
    {"midi connected",                                       "midi",   Source::fixed,     "midi connected",                         Source::parameter, "el",                                     "", false},
    {"midi disconnected",                                    "midi",   Source::fixed,     "midi disconnected",                      Source::fixed,     "midi disconnected",                      "", false},
    {"serial number received",                               "midi",   Source::fixed,     "serial number received",                 Source::fixed,     "serial number received",                 "", false},
    {"invalid sonocraft",                                    "errors", Source::fixed,     "invalid sonocraft",                      Source::fixed,     "invalid sonocraft data",                 "", false},
    {"editor became visible by selecting a template",        kUi,      Source::fixed,     "editor became visible - template",       Source::fixed,     "editor became visible - template",       "", false},
    {"editor became visible by selecting a user sonocraft",  kUi,      Source::fixed,     "editor became visible - user sonocraft", Source::fixed,     "editor became visible - user sonocraft", "", false},
    {"send sonocraft to pedal",                              kUi,      Source::eventName, "",                                       Source::eventName, "",                                       "", false},
    {"send user sonocraft to pedal",                         kUi,      Source::eventName, "",                                       Source::eventName, "",                                       "", false},
    {"store sonocraft to device from editor",                kUi,      Source::eventName, "",                                       Source::eventName, "",                                       "", false},
    {"store sonocraft to device from detail view",           kUi,      Source::eventName, "",                                       Source::eventName, "",                                       "", false},
    {"save sonocraft to disk",                               kUi,      Source::eventName, "",                                       Source::parameter, "number of user sonocrafts",              "Total number of user sonocrafts:", false},
    {"beam user sonocraft",                                  kUi,      Source::eventName, "",                                       Source::parameter, "el",                                     "", false},
    {"beam artist sonocraft",                                kUi,      Source::eventName, "",                                       Source::parameter, "el",                                     "", false},
    {"orientation change",                                   kUi,      Source::eventName, "",                                       Source::parameter, "el",                                     "", false},
    {"update check",                                         "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
    {"unpack content",                                       "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
    {"get xml",                                              "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
    {"create business entities",                             "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
    {"resolve cached images 1",                              "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
    {"get missing images",                                   "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
    {"resolve cached images 2",                              "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
    {"cache init total",                                     "timing", Source::eventName, "",                                       Source::parameter, "seconds",                                "", true},
};
// clang-format on

constexpr int kDimensionCount = 11;
// User presets carry 32-character ids; their names are the user's own text.
constexpr int kUserPresetIdLength = 32;

// Compares the whole name, case included, and answers the first match. The pointer refers to the
// static table, so the caller has nothing to free; null means the event isn't reported.
const EventRow* findRow(const juce::String& name) {
    for (const auto& row : kEventRows)
        if (name == row.name)
            return &row;
    return nullptr;
}

// Works for action and label alike. For a parameter source, text is the key, and a parameter the
// event lacks gives an empty string.
juce::String resolve(Source source, const char* text, const AnalyticsEvent& event) {
    switch (source) {
        case Source::eventName:
            return event.name;
        case Source::parameter:
            return event.parameters[text];
        // Leaves the switch for the return below, which hands back the text itself.
        case Source::fixed:
            break;
    }
    return text;
}

}  // namespace

AnalyticsHitBuilder::AnalyticsHitBuilder(const juce::String& trackingId_, const juce::String& versionText_)
    : trackingId(trackingId_), versionText(versionText_) {}

// Builds the pairs in the order they appear in the line. An empty result tells buildBody to skip
// the event.
juce::String AnalyticsHitBuilder::buildLine(const AnalyticsEvent& event) const {
    const EventRow* row = findRow(event.name);
    if (row == nullptr)
        return {};

    // True makes key lookups ignore case. Setting a key that is already present replaces its value
    // in place, which the special case further down depends on.
    juce::StringPairArray pairs(true);
    for (int n = 1; n <= kDimensionCount; ++n) {
        const juce::String key = "cd" + juce::String(n);
        // All eleven dimensions are set even when the event lacks them, so an absent "cd3" appears
        // in the line as "cd3=" with no value.
        pairs.set(key, event.parameters[key]);
    }
    pairs.set("ec", row->category);
    pairs.set("ea", resolve(row->actionSource, row->action, event));
    // Example: "save sonocraft to disk" with its parameter at 12 gives "Total number of user
    // sonocrafts:12". The prefix is empty in the other rows, but must not be null.
    pairs.set("el", row->labelPrefix + resolve(row->labelSource, row->label, event));
    // Timing rows also use "seconds" as their label, so a value of 3 appears both as "el" and as
    // "ev".
    if (row->timing)
        pairs.set("ev", event.parameters["seconds"]);
    pairs.set("cid", event.userID);
    pairs.set("an", kApplicationName);
    pairs.set("av", versionText);

    // Has to come after the dimension loop, as it overwrites cd4 to cd7 with the preset's details;
    // the other dimensions keep the event's own values.
    if (event.name == "invalid sonocraft") {
        const juce::String presetId = event.parameters["sonocraft_cmsId"];
        // The length alone decides. An id of exactly 32 characters blanks name and artist, while
        // one such as "1234" keeps both.
        const bool userPreset = presetId.length() == kUserPresetIdLength;
        pairs.set("cd4", presetId);
        // Sets an empty value rather than skipping the key, so that a "cd5" copied from the
        // event's parameters is cleared as well.
        pairs.set("cd5", userPreset ? juce::String() : event.parameters["sonocraft_name"]);
        pairs.set("cd6", userPreset ? juce::String() : event.parameters["sonocraft_artist"]);
        pairs.set("cd7", event.parameters["sonocraft_product"]);
    }

    // Values are escaped as parameters, so "a&b" becomes "a%26b" and can't start a new pair. A
    // line break is escaped too, which keeps each event on one line of the body.
    juce::String line = "v=1&tid=" + juce::URL::addEscapeChars(trackingId, true) + "&t=event";
    // Keys and values are parallel arrays, so one index serves both. Keys go in unescaped, which
    // holds only while they are plain literals like those above.
    for (int i = 0; i < pairs.size(); ++i)
        line << "&" << pairs.getAllKeys()[i] << "=" << juce::URL::addEscapeChars(pairs.getAllValues()[i], true);
    return line;
}

// Lines keep the order of the batch. The result is empty when the batch is empty or none of its
// events has a row, and runCycle then counts the batch as delivered without posting.
juce::String AnalyticsHitBuilder::buildBody(const std::vector<AnalyticsEvent>& batch) const {
    juce::StringArray lines;
    for (const auto& event : batch) {
        const juce::String line = buildLine(event);
        // Without this test an event that has no row would leave a blank line in the body.
        if (line.isNotEmpty())
            lines.add(line);
    }
    // The break goes between lines only, so a single event gives a body without any line break.
    return lines.joinIntoString("\n");
}

}  // namespace analytics
