/*
 * Pins the numeric type and the text form of the device events. Some events print just their class
 * name, while others print a millisecond counter, a colon and then their fields. Both groups are
 * table-driven: make() builds each event behind the common base pointer, and the loop compares
 * getType() and toString() with the expected pair. The last two tests look at construction itself,
 * namely how a vector argument is taken over and what a default raw MIDI event contains.
 */
#include "device/events/AsyncDataReceivedMessage.h"
#include "device/events/DeviceDisconnectedRecievedMessage.h"
#include "device/events/DipSwitchValuesMessage.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/EffectReceivedMessage.h"
#include "device/events/EnterBoardModeAckReceivedMessage.h"
#include "device/events/ExpressionPedalADCValueReceivedMessage.h"
#include "device/events/ExpressionPedalMappingCurvesReceivedMessage.h"
#include "device/events/ExpressionPedalSenseMessage.h"
#include "device/events/GainCurvesReceivedMessage.h"
#include "device/events/MidiDeviceConnectedMessage.h"
#include "device/events/MidiDeviceDisconnectMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/PresetChangedMessage.h"
#include "device/events/ProductSettingsPageUpdateMessage.h"
#include "device/events/RawMidiMessage.h"
#include "device/events/RawMidiMessages.h"
#include "device/events/SerialNumberMessage.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "device/events/SonocraftChangedAckMessage.h"
#include "device/events/ToggleSwitchChangedMessage.h"

#include <gtest/gtest.h>

namespace device {
namespace {

// Returns the base pointer so that one table can hold different event classes. Forwarding keeps an
// lvalue argument an lvalue, which lets a constructor that takes a non-const reference reach the
// caller's own vector.
template <typename Event, typename... Args>
DeviceLinkMessage::Ptr make(Args&&... args) {
    return new Event(std::forward<Args>(args)...);
}

// The data form starts with the millisecond counter and ":"; the rest is fixed.
juce::String afterCounter(const juce::String& text) {
    // Cuts at the first colon only, so the one after the class name stays in the result. The space
    // after the counter's colon stays too, which is why the expected texts begin with a space.
    const int colon = text.indexOfChar(':');
    EXPECT_GT(colon, 0) << text;
    EXPECT_TRUE(text.substring(0, colon).containsOnly("0123456789")) << text;
    return text.substring(colon + 1);
}

TEST(DeviceLinkMessage, NameFormEventsGiveTheirTypeAndClassName) {
    // Stands in for curve data; its content has no effect on the result, since these events print
    // their name alone.
    const ByteArray bytes{1, 2};
    const std::pair<DeviceLinkMessage::Ptr, std::pair<int, const char*>> cases[] = {
        {make<SerialNumberMessage>("1"), {0, "SerialNumberMessage"}},
        {make<MidiDeviceConnectedMessage>(1, 2), {1, "MidiDeviceConnectedMessage"}},
        {make<MidiDeviceDisconnectMessage>(), {2, "MidiDeviceDisconnectMessage"}},
        {make<PresetChangedMessage>(3), {4, "PresetChangedMessage"}},
        {make<ToggleSwitchChangedMessage>(1, 2), {5, "ToggleSwitchChangedMessage"}},
        {make<ProductSettingsPageUpdateMessage>("x"), {9, "ProductSettingsPageUpdateMessage"}},
        {make<DipSwitchValuesMessage>(0, 1), {16, "DipSwitchValuesMessage"}},
        {make<ExpressionPedalSenseMessage>(1), {17, "ExpressionPedalSenseMessage"}},
        {make<RawMidiMessage>(), {23, "RawMidiMessage"}},
        {make<RawMidiMessages>(std::vector<juce::MidiMessage>{}), {24, "RawMidiMessages"}},
        {make<GainCurvesReceivedMessage>(bytes, 1), {27, "GainCurvesReceivedMessage"}},
        {make<ExpressionPedalMappingCurvesReceivedMessage>(bytes), {28, "ExpressionPedalMappingCurvesReceivedMessage"}},
        {make<ExpressionPedalADCValueReceivedMessage>(int16_t{5}), {29, "ExpressionPedalADCValueReceivedMessage"}},
        {make<EnterBoardModeAckReceivedMessage>(), {66, "EnterBoardModeAckReceivedMessage"}},
        {make<DeviceDisconnectedRecievedMessage>(), {82, "DeviceDisconnectedRecievedMessage"}},
    };
    for (const auto& [event, expected] : cases) {
        EXPECT_EQ(event->getType(), expected.first);
        EXPECT_EQ(event->toString(), juce::String(expected.second));
    }
}

TEST(DeviceLinkMessage, DataFormEventsListTheirFields) {
    const std::vector<int32_t> values{1, 2};
    // The constructor of SetSonocraftFromIdMessage empties the vector it is given, so knobs can
    // serve a single case in the table. The case without values has its own empty vector and
    // therefore doesn't depend on the order in which the entries are built. With no values, the
    // whole Potentiometervalues line is left out of the text instead of being printed empty.
    std::vector<int16_t> knobs{10, -20, 30};
    std::vector<int16_t> noKnobs;

    const std::pair<DeviceLinkMessage::Ptr, std::pair<int, const char*>> cases[] = {
        {make<SonocraftChangedAckMessage>(2, "x"), {11, " SonocraftChangedAckMessage:\nackType = 2\njson = x"}},
        {make<EffectReceivedMessage>(3, 200, "abc", values),
         {6, " EffectReceivedMessage:\ngroupID = 3\nalgoID = 200\nsonocraftId = abc"}},
        {make<SetSonocraftFromIdMessage>("id1", knobs, 4, "b7"),
         {8,
          " SetSonocraftFromIdMessage: sonocraft id = id1\nPotentiometervalues = 10,-20,30\nslotIndex = 4\nboardId = "
          "b7"}},
        {make<SetSonocraftFromIdMessage>("id2", noKnobs, 255, ""),
         {8, " SetSonocraftFromIdMessage: sonocraft id = id2\nslotIndex = 255\nboardId = "}},
        {make<DisabledSonocraftEffectsListMessage>("a,b"),
         {10, " DisabledSonocraftEffectsListMessage:\nlistOfDisabledSonocraftEffects = a,b"}},
        {make<AsyncDataReceivedMessage>("{}"), {12, " AsyncDataReceivedMessage:\njson = {}"}},
        {make<PotentiometerValuesMessage>(1, 2, 3, -1, 1023, -1),
         {15, " PotentiometerValuesMessage:\nv1 = 1\nv2 = 2\nv3 = 3\nv4 = -1\nsqueeze1 = 1023\nexpr1 = -1"}},
    };
    for (const auto& [event, expected] : cases) {
        EXPECT_EQ(event->getType(), expected.first);
        // The counter differs from run to run, so it is checked for form and removed before the
        // exact comparison.
        EXPECT_EQ(afterCounter(event->toString()), juce::String(expected.second));
    }
}

TEST(DeviceLinkMessage, SetSonocraftFromIdTakesOverTheValues) {
    std::vector<int16_t> knobs{1, 2};
    const SetSonocraftFromIdMessage event("id", knobs, 0, "");
    // The caller's vector is left empty and the event holds the values. Code that still needs them
    // after building the event has to keep its own copy.
    EXPECT_TRUE(knobs.empty());
    EXPECT_EQ(event.potentiometerValues, (std::vector<int16_t>{1, 2}));
}

TEST(DeviceLinkMessage, EmptyRawMidiMessageIsStartAndEndOfSysex) {
    const RawMidiMessage event;
    // An assertion rather than an expectation, because the next lines read bytes 0 and 1 and must
    // not run on shorter data.
    ASSERT_EQ(event.message.getRawDataSize(), 2);
    EXPECT_EQ(event.message.getRawData()[0], 0xF0);
    EXPECT_EQ(event.message.getRawData()[1], 0xF7);
}

}  // namespace
}  // namespace device
