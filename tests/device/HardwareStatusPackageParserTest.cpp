/*
 * Feeds hand-built status packages to the decoder of each hardware variant and checks which events
 * come out, and in which order. A test describes its package layout in a small builder, lists the
 * packages as Steps and lets runSteps() play them through one decoder, with CompactSink turning
 * events into short strings. The decoders keep state between packages: a value is generally
 * reported when first seen and again when it changes, so the order of the steps matters and each
 * expectation builds on the steps before it. A reset makes the decoder forget, and a package
 * shorter than the layout needs produces no event.
 */
#include "device/events/DipSwitchValuesMessage.h"
#include "device/events/ExpressionPedalADCValueReceivedMessage.h"
#include "device/events/ExpressionPedalSenseMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/ToggleSwitchChangedMessage.h"
#include "device/status/HardwareStatusPackageParserQuillon.h"
#include "device/status/HardwareStatusPackageParserTesselIC4.h"
#include "device/status/HardwareStatusPackageParserV4.h"
#include "device/status/HardwareStatusPackageParserVesk.h"
#include "device/status/HardwareStatusPackageParserVeskCompGate.h"
#include "device/status/HardwareStatusPackageParserVeskMini.h"
#include "device/status/HardwareStatusPackageParserVeskMiniCompGate.h"
#include "device/status/HardwareStatusPackageParserVeskSqueeze.h"
#include "support/pedal/StatusPackage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace device {
namespace {

using support::pedal::StatusPackage;
using Events = std::vector<std::string>;

// Writes each event as a short line: "pot 1,2,3,4,-1,-1", "dip 0,1",
// "toggle 1,3", "sense 1", "adc 100".
class CompactSink : public EventSinkIf {
public:
    // The event is turned into text during the call, so nothing refers to it afterwards. A type
    // outside the five known ones becomes "other", which matches no expected list and so fails the
    // step.
    void handleEvent(const DeviceLinkMessage& event) override {
        if (const auto* pot = dynamic_cast<const PotentiometerValuesMessage*>(&event))
            events.push_back("pot " + std::to_string(pot->v1) + "," + std::to_string(pot->v2) + "," +
                             std::to_string(pot->v3) + "," + std::to_string(pot->v4) + "," +
                             std::to_string(pot->squeeze1) + "," + std::to_string(pot->expr1));
        else if (const auto* dip = dynamic_cast<const DipSwitchValuesMessage*>(&event))
            events.push_back("dip " + std::to_string(dip->dip1) + "," + std::to_string(dip->dip2));
        else if (const auto* toggle = dynamic_cast<const ToggleSwitchChangedMessage*>(&event))
            events.push_back("toggle " + std::to_string(toggle->toggle1) + "," + std::to_string(toggle->toggle2));
        else if (const auto* sense = dynamic_cast<const ExpressionPedalSenseMessage*>(&event))
            events.push_back("sense " + std::to_string(sense->sense));
        else if (const auto* adc = dynamic_cast<const ExpressionPedalADCValueReceivedMessage*>(&event))
            events.push_back("adc " + std::to_string(adc->adcValue));
        else
            events.push_back("other");
    }

    // Keeps posted events apart from directly handled ones. No step expects "posted", so a decoder
    // that switched to posting would fail here.
    void postEvent(DeviceLinkMessage::Ptr) override { events.push_back("posted"); }

    // Swapping leaves the sink empty, so each step sees just the events of its own package.
    Events take() {
        Events taken;
        taken.swap(events);
        return taken;
    }

private:
    Events events;
};

// One step of a decoder's life: a package (or a reset) and what it reports.
struct Step {
    const char* what;
    device::ByteArray package;
    // Compared as a whole vector, so the order of events counts as well as their content. An empty
    // list demands silence.
    Events expected;
    // Resets the decoder before the package is parsed; what it remembered is then gone and
    // unchanged values are reported afresh.
    bool resetFirst = false;
};

// Runs all steps on the same decoder without clearing it between them, apart from steps that ask
// for a reset. The sink lives only for this call, so a decoder that is to parse again afterwards
// needs new listeners first.
void runSteps(HardwareStatusPackageParser& decoder, const std::vector<Step>& steps) {
    CompactSink sink;
    decoder.setListeners(&sink);
    for (const auto& step : steps) {
        if (step.resetFirst)
            decoder.reset();
        decoder.parseStatus(step.package);
        EXPECT_EQ(sink.take(), step.expected) << decoder.getName() << ": " << step.what;
    }
}

// Lays out 13 bytes: four 16-bit knobs at offsets 0, 2, 4 and 6, the DIP switches in bits 5 and 6
// of byte 10, and the toggle in the last byte.
ByteArray vesk(uint16_t k1, uint16_t k2, uint16_t k3, uint16_t k4, bool dip1, bool dip2, uint8_t toggle) {
    StatusPackage package(13);
    package.field16(0, k1).field16(2, k2).field16(4, k3).field16(6, k4).byte(12, toggle);
    if (dip1)
        package.setBit(10, 5);
    if (dip2)
        package.setBit(10, 6);
    return package.bytes();
}

TEST(HardwareStatusPackageParser, DecodersCarryTheirClassNames) {
    const std::pair<std::unique_ptr<HardwareStatusPackageParser>, const char*> decoders[] = {
        {std::make_unique<HardwareStatusPackageParserVesk>(), "HardwareStatusPackageParserVesk"},
        {std::make_unique<HardwareStatusPackageParserVeskMini>(), "HardwareStatusPackageParserVeskMini"},
        {std::make_unique<HardwareStatusPackageParserVeskCompGate>(), "HardwareStatusPackageParserVeskCompGate"},
        {std::make_unique<HardwareStatusPackageParserVeskMiniCompGate>(),
         "HardwareStatusPackageParserVeskMiniCompGate"},
        {std::make_unique<HardwareStatusPackageParserVeskSqueeze>(), "HardwareStatusPackageParserVeskSqueeze"},
        {std::make_unique<HardwareStatusPackageParserV4>(), "HardwareStatusPackageParserV4"},
        {std::make_unique<HardwareStatusPackageParserTesselIC4>(), "HardwareStatusPackageParserTesselIC4"},
        {std::make_unique<HardwareStatusPackageParserQuillon>(), "HardwareStatusPackageParserQuillon"},
    };
    for (const auto& [decoder, name] : decoders) {
        EXPECT_EQ(decoder->getName(), juce::String(name));
        // A fresh decoder starts with -1 here, the same value that reset() restores.
        EXPECT_EQ(decoder->toggleOverride, -1);
        EXPECT_EQ(decoder->potentiometerListener, nullptr);
    }
}

// One changed knob sends the complete set of values again: moving knob 2 from 200 to 201 gives
// "pot 100,201,300,400,-1,-1". Squeeze and expression stay -1 for this variant. The short package
// is one byte under the 13 needed and all zero, so reading it would show up as a pot event of
// zeros.
TEST(HardwareStatusPackageParser, Vesk) {
    HardwareStatusPackageParserVesk decoder;
    runSteps(
        decoder,
        {
            {"first package", vesk(100, 200, 300, 400, true, false, 2), {"pot 100,200,300,400,-1,-1", "dip 1,0"}},
            {"repeat", vesk(100, 200, 300, 400, true, false, 2), {}},
            {"one knob", vesk(100, 201, 300, 400, true, false, 2), {"pot 100,201,300,400,-1,-1"}},
            {"dip alone", vesk(100, 201, 300, 400, true, true, 2), {"dip 1,1"}},
            {"toggle is not reported", vesk(100, 201, 300, 400, true, true, 3), {}},
            {"short package dropped", ByteArray(12, 0), {}},
            {"after reset", vesk(100, 201, 300, 400, true, true, 3), {"pot 100,201,300,400,-1,-1", "dip 1,1"}, true},
        });
}

// With the override set, the toggle position takes the place of the knob 1 reading, which stays 5
// throughout. Position 1 gives 0, position 2 gives 1023 and position 3 gives 511, while position 0
// lets the 5 through. The other knobs are unaffected.
TEST(HardwareStatusPackageParser, VeskToggleOverrideReplacesKnob1) {
    HardwareStatusPackageParserVesk decoder;
    decoder.toggleOverride = 2;
    runSteps(decoder, {
                          {"position 2", vesk(5, 6, 7, 8, false, false, 2), {"pot 1023,6,7,8,-1,-1", "dip 0,0"}},
                          {"position 1", vesk(5, 6, 7, 8, false, false, 1), {"pot 0,6,7,8,-1,-1"}},
                          {"position 3", vesk(5, 6, 7, 8, false, false, 3), {"pot 511,6,7,8,-1,-1"}},
                          {"position 0 reads knob 1", vesk(5, 6, 7, 8, false, false, 0), {"pot 5,6,7,8,-1,-1"}},
                      });

    // The override belongs to the state that reset() clears, so code that relies on it has to set
    // it again after a reset.
    decoder.reset();
    EXPECT_EQ(decoder.toggleOverride, -1);
}

TEST(HardwareStatusPackageParser, VeskMiniAndMiniCompGate) {
    const auto mini = [](uint16_t k1, uint16_t k2, uint16_t k3) {
        return StatusPackage(6).field16(0, k1).field16(2, k2).field16(4, k3).bytes();
    };
    // Both decoders share these steps because they read the same six-byte layout of three knobs.
    // The fourth value stays -1 and no DIP event follows.
    const std::vector<Step> steps{
        {"first package", mini(1, 2, 3), {"pot 1,2,3,-1,-1,-1"}},
        {"repeat", mini(1, 2, 3), {}},
        {"change", mini(1, 2, 9), {"pot 1,2,9,-1,-1,-1"}},
        {"short package dropped", ByteArray(5, 0), {}},
        {"after reset", mini(1, 2, 9), {"pot 1,2,9,-1,-1,-1"}, true},
    };
    HardwareStatusPackageParserVeskMini veskMini;
    runSteps(veskMini, steps);
    HardwareStatusPackageParserVeskMiniCompGate veskMiniCompGate;
    runSteps(veskMiniCompGate, steps);
}

TEST(HardwareStatusPackageParser, VeskCompGate) {
    const auto package = [](uint16_t k4, bool dip1, bool dip2) {
        StatusPackage p(11);
        p.field16(0, 10).field16(2, 20).field16(4, 30).field16(6, k4);
        // The DIP switches sit in bits 4 and 3 of byte 10, in falling order, unlike the Vesk
        // layout with bits 5 and 6 of the same byte.
        if (dip1)
            p.setBit(10, 4);
        if (dip2)
            p.setBit(10, 3);
        return p.bytes();
    };
    HardwareStatusPackageParserVeskCompGate decoder;
    runSteps(decoder, {
                          {"first package", package(40, false, true), {"pot 10,20,30,40,-1,-1", "dip 0,1"}},
                          {"repeat", package(40, false, true), {}},
                          {"dip alone", package(40, true, true), {"dip 1,1"}},
                          {"after reset", package(41, true, true), {"pot 10,20,30,41,-1,-1", "dip 1,1"}, true},
                      });
}

TEST(HardwareStatusPackageParser, VeskSqueeze) {
    const auto package = [](uint16_t squeeze, int8_t toggle1, bool dip1) {
        StatusPackage p(23);
        // The squeeze value has its own field at byte 12, and it alone is enough to trigger a new
        // pot event.
        p.field16(0, 1).field16(2, 2).field16(4, 3).field16(6, 4).field16(12, squeeze);
        // The two toggles fill the last bytes, 21 and 22. The cast stores -1 as 0xFF; changing it
        // must stay silent, since this decoder reports no toggles.
        p.byte(21, static_cast<uint8_t>(toggle1)).byte(22, 1);
        if (dip1)
            p.setBit(20, 4);
        return p.bytes();
    };
    HardwareStatusPackageParserVeskSqueeze decoder;
    runSteps(decoder, {
                          {"first package", package(700, 1, false), {"pot 1,2,3,4,700,-1", "dip 0,0"}},
                          {"squeeze alone", package(701, 1, false), {"pot 1,2,3,4,701,-1"}},
                          {"toggles are not reported", package(701, -1, false), {}},
                          {"dip alone", package(701, -1, true), {"dip 1,0"}},
                          {"short package dropped", ByteArray(22, 0), {}},
                          {"after reset", package(701, -1, true), {"pot 1,2,3,4,701,-1", "dip 1,0"}, true},
                      });
}

// The ADC value is sent with each accepted package even when unchanged, so a repeat still yields
// "adc 300". The other events follow the change rule, in the order toggle, adc, pot, dip.
TEST(HardwareStatusPackageParser, V4) {
    const auto package = [](uint8_t toggle1, bool bitA, bool bitB, uint16_t adc, uint16_t k1) {
        StatusPackage p(21);
        p.field16(0, k1).field16(2, 2).field16(4, 3).field16(6, 4).byte(12, toggle1).field16(18, adc);
        // The second toggle is put together from two bits in different bytes: bit 4 of byte 8
        // counts 1 and bit 6 of byte 11 counts 2, so both together give "toggle 1,3".
        if (bitA)
            p.setBit(8, 4);
        if (bitB)
            p.setBit(11, 6);
        // Set in all packages of this test, which goes with the constant "dip 0,1" in the
        // expectations.
        p.setBit(20, 3);
        return p.bytes();
    };
    HardwareStatusPackageParserV4 decoder;
    runSteps(decoder, {
                          {"first package",
                           package(1, false, false, 300, 9),
                           {"toggle 1,0", "adc 300", "pot 9,2,3,4,-1,-1", "dip 0,1"}},
                          {"repeat reports the ADC value only", package(1, false, false, 300, 9), {"adc 300"}},
                          {"toggle 2 bit A", package(1, true, false, 300, 9), {"toggle 1,1", "adc 300"}},
                          {"toggle 2 bit B", package(1, false, true, 300, 9), {"toggle 1,2", "adc 300"}},
                          {"toggle 2 both bits", package(1, true, true, 300, 9), {"toggle 1,3", "adc 300"}},
                          {"knob", package(1, true, true, 301, 10), {"adc 301", "pot 10,2,3,4,-1,-1"}},
                          {"short package dropped", ByteArray(20, 0), {}},
                          {"after reset",
                           package(1, true, true, 301, 10),
                           {"toggle 1,3", "adc 301", "pot 10,2,3,4,-1,-1", "dip 0,1"},
                           true},
                      });
}

TEST(HardwareStatusPackageParser, TesselIC4) {
    const auto package = [](uint16_t squeeze, uint16_t pedal, bool present, bool dip1) {
        StatusPackage p(31);
        // The pedal field covers bytes 29 and 30, the end of the package, so the 30-byte package
        // in the steps would cut it in half.
        p.field16(0, 1).field16(2, 2).field16(4, 3).field16(6, 4).field16(18, squeeze).field16(29, pedal);
        // Presence is a separate bit from the pedal's value. Clearing it gives "sense 0" alone;
        // the value 21 is still reported in the pot event after the reset, although the pedal is
        // absent.
        if (present)
            p.setBit(26, 5);
        if (dip1)
            p.setBit(26, 4);
        return p.bytes();
    };
    HardwareStatusPackageParserTesselIC4 decoder;
    runSteps(decoder,
             {
                 {"first package", package(10, 20, true, false), {"pot 1,2,3,4,10,20", "dip 0,0", "sense 1"}},
                 {"repeat", package(10, 20, true, false), {}},
                 {"pedal value alone", package(10, 21, true, false), {"pot 1,2,3,4,10,21"}},
                 {"pedal removed", package(10, 21, false, false), {"sense 0"}},
                 {"dip", package(10, 21, false, true), {"dip 1,0"}},
                 {"short package dropped", ByteArray(30, 0), {}},
                 {"after reset", package(10, 21, false, true), {"pot 1,2,3,4,10,21", "dip 1,0", "sense 0"}, true},
             });
}

// The presence bit is inverted: bit 6 of byte 24 clear means a pedal is connected. 0xBF sets all
// the other bits and still gives "sense 1", so a comparison of the whole byte would not do.
// Toggles are read as signed bytes, with 0xFF coming out as -1.
TEST(HardwareStatusPackageParser, Quillon) {
    const auto package = [](uint8_t byte24, int8_t toggle1, int8_t toggle2) {
        return StatusPackage(30)
            .byte(24, byte24)
            .byte(28, static_cast<uint8_t>(toggle1))
            .byte(29, static_cast<uint8_t>(toggle2))
            .bytes();
    };
    HardwareStatusPackageParserQuillon decoder;
    runSteps(decoder, {
                          {"first package, pedal present", package(0x00, 1, 2), {"toggle 1,2", "sense 1"}},
                          {"repeat", package(0x00, 1, 2), {}},
                          {"bit 6 set: pedal absent", package(0x40, 1, 2), {"sense 0"}},
                          {"other bits do not matter", package(0xBF, 1, 2), {"sense 1"}},
                          {"signed toggle", package(0xBF, -1, 2), {"toggle -1,2"}},
                          {"short package dropped", ByteArray(29, 0), {}},
                          {"after reset", package(0xBF, -1, 2), {"toggle -1,2", "sense 1"}, true},
                      });
}

// The first package is parsed with no listener attached, which must work and still update the
// stored values. The identical second package therefore brings no event: a listener attached late
// hears nothing about the current state until something changes or the decoder is reset.
TEST(HardwareStatusPackageParser, ValuesAreRememberedWithoutListeners) {
    HardwareStatusPackageParserVeskCompGate decoder;
    decoder.parseStatus(StatusPackage(11).field16(0, 5).bytes());

    CompactSink sink;
    decoder.setListeners(&sink);
    decoder.parseStatus(StatusPackage(11).field16(0, 5).bytes());
    EXPECT_TRUE(sink.take().empty());
}

}  // namespace
}  // namespace device
