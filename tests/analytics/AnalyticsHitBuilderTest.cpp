/*
 * Compares the text built from analytics events with the exact lines expected, without network or
 * files. A line starts with the tracking id, lists eleven cd dimensions, then the values that
 * belong to the event's name, and ends with client id, application name and version. buildLine
 * makes one such line, and buildBody joins those of a batch, leaving out events whose name it does
 * not know.
 */
#include "analytics/AnalyticsHitBuilder.h"

#include <gtest/gtest.h>

using analytics::AnalyticsEvent;
using analytics::AnalyticsHitBuilder;

namespace {

AnalyticsEvent makeEvent(const juce::String& name, std::initializer_list<std::pair<const char*, const char*>> params) {
    AnalyticsEvent event;
    event.name = name;
    event.userID = "client-1";
    for (const auto& [key, value] : params)
        event.parameters.set(key, value);
    return event;
}

// Dimensions an event does not set are still written, with empty values, so every expected line
// needs all eleven.
const juce::String kEmptyDimensions = "cd1=&cd2=&cd3=&cd4=&cd5=&cd6=&cd7=&cd8=&cd9=&cd10=&cd11=";

}  // namespace

TEST(AnalyticsHitBuilder, StartupLineEscapesValues) {
    const AnalyticsHitBuilder builder("SC-1", "4.6.18");
    // cd9 is given before cd5, yet the line lists them by number. Escaping & and = keeps "x&y=z" a
    // single value, x%26y%3Dz, instead of starting a new pair.
    const auto event = makeEvent("startup", {{"cd1", "a b/c"}, {"cd9", "Windows (Desktop)"}, {"cd5", "x&y=z"}});
    EXPECT_EQ(builder.buildLine(event),
              "v=1&tid=SC-1&t=event&cd1=a%20b%2Fc&cd2=&cd3=&cd4=&cd5=x%26y%3Dz&cd6=&cd7=&cd8=&cd9=Windows%20(Desktop)"
              "&cd10=&cd11=&ec=info&ea=appStarted&el=appStarted&cid=client-1&an=SonoCraft&av=4.6.18");
}

TEST(AnalyticsHitBuilder, EventTableRows) {
    const AnalyticsHitBuilder builder("T", "V");
    const juce::String tail = "&cid=client-1&an=SonoCraft&av=V";
    // The el value has a different source in each row: a fixed text, a parameter, a count put
    // after a caption, or the seconds, which also fill ev.
    const struct {
        AnalyticsEvent event;
        juce::String pairs;
    } cases[] = {
        {makeEvent("shutdown", {}), "&ec=info&ea=appStopped&el=appStopped"},
        {makeEvent("midi connected", {{"el", "Pedal"}}), "&ec=midi&ea=midi%20connected&el=Pedal"},
        {makeEvent("save sonocraft to disk", {{"number of user sonocrafts", "7"}}),
         "&ec=on%20screen%20user%20interaction&ea=save%20sonocraft%20to%20disk"
         "&el=Total%20number%20of%20user%20sonocrafts%3A7"},
        {makeEvent("get xml", {{"seconds", "2.5"}}), "&ec=timing&ea=get%20xml&el=2.5&ev=2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(builder.buildLine(c.event), "v=1&tid=T&t=event&" + kEmptyDimensions + c.pairs + tail) << c.event.name;
}

TEST(AnalyticsHitBuilder, UnknownEventsAddNoLine) {
    const AnalyticsHitBuilder builder("T", "V");
    // Names are matched by case: "startup" is known and "Startup" is not.
    EXPECT_EQ(builder.buildLine(makeEvent("Startup", {})), "");
    // The unknown event comes first, so an empty line left in its place would shift the two others
    // and make three.
    const std::vector<AnalyticsEvent> batch = {makeEvent("nope", {}), makeEvent("shutdown", {}),
                                               makeEvent("startup", {})};
    const juce::StringArray lines = juce::StringArray::fromTokens(builder.buildBody(batch), "\n", "");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("ea=appStopped"));
    EXPECT_TRUE(lines[1].contains("ea=appStarted"));
    EXPECT_EQ(builder.buildBody({makeEvent("nope", {})}), "");
}

TEST(AnalyticsHitBuilder, InvalidPresetDimensionsLeaveOutUserPresetTexts) {
    const AnalyticsHitBuilder builder("T", "V");
    // The preset's own values fill cd4 to cd7, and its id replaces the "old" already in cd4.
    const auto factory = makeEvent("invalid sonocraft", {{"cd4", "old"},
                                                         {"sonocraft_cmsId", "f1"},
                                                         {"sonocraft_name", "Warm"},
                                                         {"sonocraft_artist", "Artist"},
                                                         {"sonocraft_product", "Pedal"}});
    EXPECT_TRUE(builder.buildLine(factory).contains("&cd4=f1&cd5=Warm&cd6=Artist&cd7=Pedal&"));

    // With an id of 32 hexadecimal digits in place of "f1", name and artist are sent empty, while
    // the id and the product still go out.
    const auto user = makeEvent("invalid sonocraft", {{"sonocraft_cmsId", "0123456789abcdef0123456789abcdef"},
                                                      {"sonocraft_name", "My private name"},
                                                      {"sonocraft_artist", "Me"},
                                                      {"sonocraft_product", "Pedal"}});
    EXPECT_TRUE(builder.buildLine(user).contains("&cd4=0123456789abcdef0123456789abcdef&cd5=&cd6=&cd7=Pedal&"));
}
