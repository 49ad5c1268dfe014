/*
 * Turns parameter arrays into readable text rows and compares them with expected lists, so a
 * changed name, range end, unit, option or order shows up as a different line. Each test writes
 * out a base list, derives close relatives from it with withRows, and hands the lists to
 * expectRows together with the sections that should read that way. expectRows finds each section,
 * prints its parameters through shownRow and compares the whole list.
 */
#include "catalogue/effects/EffectTypeTable.h"
#include "framework/values/ParameterValueText.h"
#include "framework/values/ValueKind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace catalogue::effects;

using Rows = std::vector<std::string>;

// A parameter as the editor shows it: its index and name, then the text of
// every value of a list, or of both ends of a number's range.
std::string shownRow(const EffectParameterDefinition& parameter) {
    const auto text = [&](int32_t raw) {
        std::string shown;
        EXPECT_EQ(framework::values::formatParameterValueText(parameter, raw, shown), 0) << parameter.name;
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();  // a unit without a label
        return shown;
    };
    std::string row = std::to_string(parameter.id) + " " + parameter.name + ":";
    if (parameter.kind != &framework::values::kKindEnumeration)
        return row + " " + text(parameter.min) + " .. " + text(parameter.max);
    // Walks the raw range and not the label list, so labels beyond max aren't shown. A switch with
    // range 0 to 1 comes out as "18 Kill Dry Left: Off | On".
    for (int32_t raw = parameter.min; raw <= parameter.max; ++raw)
        row += (raw == parameter.min ? " " : " | ") + text(raw);
    return row;
}

// `rows` with each of `changes` in place of the row of its index, or after
// the last when its index follows it.
Rows withRows(Rows rows, const Rows& changes) {
    // The rows must not be empty and must be numbered without gaps. stoi reads the leading number
    // and stops at the space, so "3 1. LFO Type" gives 3.
    const int first = std::stoi(rows.front());
    for (const auto& change : changes) {
        // The position is the index minus the first one. With rows 14 to 24, a change to 20
        // replaces position 6, while 25 gives 11, equal to the size, and is appended; 26 can then
        // follow it. An index below the first turns into a huge unsigned value and ends in the
        // failure branch, as a gap does.
        const auto place = static_cast<size_t>(std::stoi(change) - first);
        if (place < rows.size())
            rows[place] = change;
        else if (place == rows.size())
            rows.push_back(change);
        else
            ADD_FAILURE() << "no place for " << change;
    }
    return rows;
}

// Picks which of a section's two arrays a case reads. Status rows start at the number where the
// preset ones end.
enum class Part { kPreset, kStatus };

struct Place {
    const char* effectType;
    const char* section;
};

// One expected list and the sections that must show it. A case covers a single part, so a section
// whose preset and status rows are both checked appears in two cases.
struct Case {
    std::vector<Place> places;  // every section here reads the same rows
    Part part;
    Rows rows;
};

// A missing effect type or section ends the whole call, so the places and cases after it aren't
// compared in that run.
void expectRows(const std::vector<Case>& cases) {
    for (const auto& c : cases)
        for (const auto& place : c.places) {
            SCOPED_TRACE(std::string(place.effectType) + " " + place.section);
            const auto* effectType = findEffectType(place.effectType);
            ASSERT_NE(effectType, nullptr);
            const auto* section = effectType->findSection(place.section);
            ASSERT_NE(section, nullptr);
            const bool status = c.part == Part::kStatus;
            const auto* parameters = status ? section->statusParameters : section->parameters;
            const auto count = status ? section->statusParameterCount : section->parameterCount;
            // Comparing the complete list makes an extra, missing or moved parameter fail as well
            // as an altered one. With a count of 0 the loop never touches the array, which is null
            // then.
            Rows shown;
            for (int32_t i = 0; i < count; ++i)
                shown.push_back(shownRow(parameters[i]));
            EXPECT_EQ(shown, c.rows);
        }
}

TEST(ParameterRows, RouterStatusOfTheSecondGenerationReverbsAndDelays) {
    const Rows reverb = {
        "14 Mono Stereo Routing: MoInMoOut | MoInStOut | StInMoOut | StInStOut",
        "15 Analog/Digital Routing: Analog Dry | Digital Dry",
        "16 Kill Dry Left Bypassed: Off | On",
        "17 Kill Dry Right Bypassed: Off | On",
        "18 Kill Dry Left: Off | On",
        "19 Kill Dry Right: Off | On",
        "20 Bypass State: Active | Bypassed",
        "21 System Bypass: Off | On",
        "22 Digital Emphasis Compensation Filter: Off | On",
        "23 SQUEEZE Function on Footswitch: Off | Momentary | Latching",
        "24 SQUEEZE Auto Drift Compensation: Off | On",
    };
    const Rows v4Reverb = withRows(reverb, {"25 Routing Setup: Mono | Stereo | Dual Mono"});
    // Index 25 is the tempo here but the routing setup in the V4 reverb, so a status index has
    // meaning only together with its effect type.
    const Rows delay =
        withRows(reverb, {"25 Tap Tempo: 100 ms .. 3000 ms", "26 Tap Subdivision: 4 | 8. | 8 | 8-3 | 16"});
    // The V4 delay starts from the list of rows 14 to 26: 25 and 26 are replaced, which drops Tap
    // Subdivision and moves Tap Tempo to 26, and 27 is appended.
    expectRows({
        {{{"Cobalt Hall 2 Reverb", "Router"}}, Part::kStatus, reverb},
        {{{"Cobalt Hall 2 V4 Reverb", "Router"}}, Part::kStatus, v4Reverb},
        {{{"Cobalt Hall 2 Mini Reverb", "Router"}}, Part::kStatus, withRows(v4Reverb, {"26 Kill Dry: Off | On"})},
        {{{"Marlin 2 Delay", "Router"}}, Part::kStatus, delay},
        {{{"Marlin 2 V4 Delay", "Router"}, {"Marlin 2 Mini Delay", "Router"}},
         Part::kStatus,
         withRows(delay, {"25 Routing Setup: Mono | Stereo | Dual Mono", "26 Tap Tempo: 100 ms .. 3000 ms",
                          "27 Kill Dry: Off | On"})},
    });
}

TEST(ParameterRows, RoutersOfTheFirstGenerationPedals) {
    const Rows converted = {
        "0 In Level Bypassed: -100.0 dB .. 0.0 dB",
        "1 Out Level Bypassed: -100.0 dB .. 0.0 dB",
        "2 Kill dry Bypassed: Off | On",
        "3 FX chain mix Bypassed: 0 % .. 100 %",
        "4 In Level: -100.0 dB .. 0.0 dB",
        "5 Out Level UnBypassed: -100.0 dB .. 0.0 dB",
        "6 Kill dry (while effect is engaged): Off | On",
        "7 FX chain mix UnBypassed: 0 % .. 100 %",
        "8 (Reserved): 0 .. 1",
    };
    expectRows({
        {{{"Marlin Delay", "Router"}, {"Cobalt Hall Reverb", "Router"}}, Part::kPreset, converted},
        {{{"Marlin V4 Delay", "Router"},
          {"Marlin Triple Delay", "Router 1"},
          {"Quasar Phaser", "Router"},
          {"Lantern Halcyon Chorus", "Router"}},
         Part::kPreset,
         withRows(converted, {"8 FX Level: -100.0 dB .. 0.0 dB"})},
    });
}

TEST(ParameterRows, OctaversOfTheSecondGenerationReverbAndDelays) {
    const Rows reverb = {
        "0 Input Filter First: 20.0 Hz .. 1.00 kHz",
        "1 Input Filter Spacing: 50.0 Hz .. 200 Hz",
        "2 Input Filter Count: 1 .. 80",
        "3 Input Filter Q: 1.5 .. 50.0",
        "4 Input Filter QTilt: -0.6 .. 1.0",
        "5 Q Output Rel Up: 0.01 .. 1.00",
        "6 Wet Level Up: -100 dB .. 0 dB",
        "7 Dry Level: -100 dB .. 0 dB",
        "8 Output Up HiCut Freq: 20.0 Hz .. 20.0 kHz",
        "9 Drive Up: 0 dB .. 30 dB",
    };
    const Rows delay = withRows(reverb, {"9 Drive Up: 0 dB .. 40 dB", "10 Enable: Off | On"});
    // The mini delay builds on the other delays' list, so it keeps row 10, Enable, and differs
    // only in the 24 dB top of row 9. The reverb has no row 10.
    expectRows({
        {{{"Cobalt Hall 2 Reverb", "Octaver"}}, Part::kPreset, reverb},
        {{{"Marlin 2 Delay", "Octaver"}, {"Marlin 2 V4 Delay", "Octaver"}}, Part::kPreset, delay},
        {{{"Marlin 2 Mini Delay", "Octaver"}}, Part::kPreset, withRows(delay, {"9 Drive Up: 0 dB .. 24 dB"})},
    });
}

TEST(ParameterRows, RouterOfTheOneEffectBoardsAndOfTheHarmonyAndSustainerPedals) {
    const Rows router = {
        "0 In Level Bypassed: -100.0 dB .. 0.0 dB", "1 Out Level Bypassed: -100.0 dB .. 0.0 dB",
        "2 FX Chain Mix Bypassed: 0 % .. 100 %",    "3 Input Level: -100.0 dB .. 0.0 dB",
        "4 Output Level: -100.0 dB .. 0.0 dB",      "5 FX Chain Mix: 0 % .. 100 %",
        "6 FX Level: -100.0 dB .. 0.0 dB",
    };
    const Rows boardStatus = {
        "7 Mono Stereo Routing: MoInMoOut | MoInStOut | StInMoOut | StInStOut",
        "8 Kill Dry Left Bypassed: Off | On",
        "9 Kill Dry Right Bypassed: Off | On",
        "10 Kill Dry Left: Off | On",
        "11 Kill Dry Right: Off | On",
        "12 System Bypass: Off | On",
        "13 Input Trim: -24.0 dB .. 24.0 dB",
        "14 Output Trim: -24.0 dB .. 24.0 dB",
        "15 Output Link Mode: Mix | Copy L To R",
        "16 Delay Length: 0.0 .. 48.0",
    };
    // The sustainer's rows 7 to 16 are preset parameters, appended in turn to give 17 rows. On the
    // boards and the harmony pedal the numbers from 7 belong to status parameters, and the pedal
    // adds a row 17 to those.
    expectRows({
        {{{"Kismet Octaver", "Router"}, {"Zenith Harmony", "Router"}, {"Lantern Monolith Compressor", "Router"}},
         Part::kPreset,
         router},
        {{{"Perennial Sample Sustainer", "Router"}},
         Part::kPreset,
         withRows(router,
                  {"7 Sustainer to Reverb: -100.0 dB .. 0.0 dB", "8 Input to Reverb: -100.0 dB .. 0.0 dB",
                   "9 Reverb Out: -100.0 dB .. 0.0 dB", "10 Sustainer Out: -100.0 dB .. 0.0 dB",
                   "11 Send Level: -100.0 dB .. 0.0 dB", "12 Return Level: -100.0 dB .. 0.0 dB",
                   "13 Send Position: Pre Sustainer | Post Sustainer | Post Reverb",
                   "14 Reverb Position: Parallel | Series", "15 Dry Through: Off | On", "16 Kill Dry: Off | On"})},
        {{{"Lantern Monolith Compressor", "Router"}, {"Lantern Zenith Harmonizer", "Router"}},
         Part::kStatus,
         boardStatus},
        {{{"Zenith Harmony", "Router"}},
         Part::kStatus,
         withRows(boardStatus, {"17 SQUEEZE Function on Footswitch: Off | Momentary | Latching"})},
    });
}

TEST(ParameterRows, ModulationOfTheFirstGenerationDelaysAndOfTheBoards) {
    // The first row is split over two literals with no comma between them, so they join into one
    // string; a comma there would make an extra row and shift the rest.
    const Rows delay = {
        "0 Modulation Type: Classic Cho | Adv.Cho | Classic Fla | Adv.Flanger | Vibrato | Vib.Ramp | TriChorus | "
        "TriChoAltn | TZFlanger",
        "1 Modulation Active: Off | On",
        "2 Through-Zero-Flanger: 0 .. 1023",
        "3 LFO Waveform: Sine | Sine2 | Sine4 | Triangle | Sine of Cosine",
        "4 Speed: 61.5 mHz .. 10.0 Hz",
        "5 Depth 1: 0.0 % .. 100.0 %",
        "6 Depth 2: 0.0 % .. 100.0 %",
        "7 Depth 3: 0.0 % .. 100.0 %",
        "8 HiCut: 20.0 Hz .. 20.0 kHz",
        "9 Mix: 0 % .. 100 %",
        "10 Output Level: -100 dB .. 0 dB",
        "11 Delay Time 1: 0.1 ms .. 50.0 ms",
        "12 Delay Time 2: 0.1 ms .. 50.0 ms",
        "13 Delay Time 3: 0.1 ms .. 50.0 ms",
        "14 Golden Ratio: Off | On",
        "15 PhaRev: Off | On",
        "16 Feedback: -100.0 % .. 100.0 %",
        "17 Feedback HiCut: 20.0 Hz .. 20.0 kHz",
        "18 Vib Ramp Time: 0 ms .. 5000 ms",
    };
    // Ten rows change, but only Speed gets a different range, with 20.0 Hz at the top in place of
    // 10.0 Hz. The other nine change in name and keep their ranges and options, and the remaining
    // rows, such as the depths, carry over.
    expectRows({
        {{{"Marlin Delay", "Modulation"}, {"Marlin V4 Delay", "Modulation"}}, Part::kPreset, delay},
        {{{"Lantern Halcyon Chorus", "Modulation"}, {"Lantern Marlin 2 Delay", "Modulation"}},
         Part::kPreset,
         withRows(delay, {"0 Mod Type: Classic Cho | Adv.Cho | Classic Fla | Adv.Flanger | Vibrato | Vib.Ramp | "
                          "TriChorus | TriChoAltn | TZFlanger",
                          "1 Mod Active: Off | On", "2 Tape Flanger: 0 .. 1023",
                          "3 1. LFO Type: Sine | Sine2 | Sine4 | Triangle | Sine of Cosine",
                          "4 Speed: 61.5 mHz .. 20.0 Hz", "8 Mod HiCut: 20.0 Hz .. 20.0 kHz", "9 Mod Mix: 0 % .. 100 %",
                          "16 Mod Feedback: -100.0 % .. 100.0 %", "17 Mod Feedback HiCut: 20.0 Hz .. 20.0 kHz",
                          "18 Ramp Time: 0 ms .. 5000 ms"})},
    });
}

}  // namespace
