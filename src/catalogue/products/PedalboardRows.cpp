/*
 * Appends six pedalboard and sustainer models to the product model table by joining two parallel
 * arrays, then fills the other fields by absolute row index. Row 46 holds the longest effect-type
 * list, and rows 47 and 51 are cut from it. Section masks are chosen by those names, and row 51's
 * knob labels come from its masks, so names, masks and knobs must be set in that order. The table
 * must hold exactly 46 rows on entry, or the indices would miss their rows.
 */
#include "catalogue/products/ProductModelRows.h"
#include "catalogue/products/ProductRowData.h"

#include "framework/datamodel/constants/SharedConstants.h"

#include <algorithm>

namespace catalogue::products::rows {

namespace {
namespace dm = framework::datamodel;

// Fields of the pedalboard rows beyond the identity columns.
struct BoardColumns {
    bool boardMarker;
    int32_t boardMarkerValue;
    bool hasBoards;
    bool boardsCanBeDragged;
    int32_t boardCount;
    int32_t slotsPerBoard;
    int32_t slotCount;
    int32_t toggleSwitchRole;
};

// The two column arrays are paired by position, so they need the same order and length; the loop
// that calls this counts by the identity array alone.
ProductModelDefinition makeRow(const ProductRowData& data, const BoardColumns& board) {
    // The board columns are written after the conversion, so they replace whatever it put in those
    // eight fields.
    auto row = data.toDefinition();
    row.boardMarker = board.boardMarker;
    row.boardMarkerValue = board.boardMarkerValue;
    row.hasBoards = board.hasBoards;
    row.boardsCanBeDragged = board.boardsCanBeDragged;
    row.boardCount = board.boardCount;
    row.slotsPerBoard = board.slotsPerBoard;
    row.slotCount = board.slotCount;
    row.toggleSwitchRole = board.toggleSwitchRole;
    return row;
}

// Works on its own copy, so the caller's list stays whole. Every equal name goes and the rest keep
// their order; a name that does not occur, for example a misspelt one, leaves the list as it was.
std::vector<std::string> without(std::vector<std::string> names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    return names;
}

// The same for ids: taking 3 out of row 46's nineteen ids leaves eighteen.
std::vector<int32_t> without(std::vector<int32_t> ids, int32_t id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    return ids;
}

// The row's entries of the shared mask table, in the order of the row's effect types;
// effect types without masks (doubler, loop, looper, tuner) get none.
std::vector<ProductEffectTypeEntry> entriesFor(const std::vector<std::string>& effectTypeNames,
                                               const std::vector<ProductEffectTypeEntry>& maskTable) {
    // Names drive the outer loop, which is what gives the result the row's order instead of the
    // mask table's. A name without a mask is skipped, so the result can be shorter than the name
    // list and must not be indexed in parallel with it.
    std::vector<ProductEffectTypeEntry> entries;
    for (const auto& name : effectTypeNames)
        for (const auto& entry : maskTable)
            if (entry.effectTypeName == name)
                entries.push_back(entry);
    return entries;
}

// Per effect type, what each of the three board knobs drives.
struct KnobLabels {
    std::string effectTypeName;
    std::string knob1;
    std::string knob2;
    std::string knob3;
};

std::vector<KnobLayoutEntry> boardKnobs(const std::vector<KnobLabels>& labels) {
    std::vector<KnobLayoutEntry> knobs{knob("Knob 1", 10, 104, 0), knob("Knob 2", 76, 104, 0),
                                       knob("Knob 3", 142, 104, 0)};
    // Each line spreads over all three knobs: the Kismet Octaver line writes "Dry" to the first,
    // "Sub" to the second and "Up" to the third. A second line for the same effect type would
    // overwrite the first.
    for (const auto& line : labels) {
        knobs[0].labelByEffectType[line.effectTypeName] = line.knob1;
        knobs[1].labelByEffectType[line.effectTypeName] = line.knob2;
        knobs[2].labelByEffectType[line.effectTypeName] = line.knob3;
    }
    return knobs;
}

// Returns a changed copy, so calls can be nested around a factory call. The exclusion list is
// replaced, not extended: all names must be passed in one call.
ModifierDefinition excluding(ModifierDefinition modifier, std::vector<std::string> effectTypeNames) {
    modifier.excludedEffectTypes = std::move(effectTypeNames);
    return modifier;
}

// Appends a pair, unlike the function above, so nested calls for different effect types add up.
ModifierDefinition withCountFor(ModifierDefinition modifier, int32_t count, const std::string& effectTypeName) {
    modifier.parameterCountByEffectType.push_back({count, effectTypeName});
    return modifier;
}
}  // namespace

// Rows 46 to 51 of the model table.
void appendPedalboardRows(std::vector<ProductModelDefinition>& table) {
    const StatusParser quillon{"HardwareStatusPackageParserQuillon", -1, false};
    const StatusParser squeeze{"HardwareStatusPackageParserVeskSqueeze", -1, false};
    const StatusParser noParser{"", -1, false};
    const PresetSlots none{-1, {}};
    const auto later = EffectTypes::none;  // the effect-type lists follow below

    // clang-format off
    const ProductRowData identity[] = {
        //        modelName                          productName       code    id   cms    primary cmsEffectIds effect status    preset slots        probe flags
        /* 46 */ { "Palisade V5",                    "Palisade",       "PaV5", 52,  45368, -1, {},          later, quillon,  none,                200, kLegacyProtocol | kHasEditor | kHasExpressionPedal | kHasNamedDevicePresets | kSendsAsyncData | kThreePartFirmwareVersion | kSonocraftNeedsConnection },
        /* 47 */ { "Palisade V3",                    "Palisade V3",    "PaV3", 257, 47966, -1, {},          later, quillon,  none,                200, kLegacyProtocol | kHasEditor | kHasNamedDevicePresets | kSendsAsyncData | kThreePartFirmwareVersion | kSonocraftNeedsConnection },
        /* 48 */ { "Perennial Sample Sustainer",     "Perennial",      "Pere", 62,  47973, -1, { 48000 },   later, squeeze,  { 3, { 4, 5, 6 } }, 10,  kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 49 */ { "Perennial Mini Sample Sustainer","Perennial Mini", "PerM", 63,  47989, -1, { 48000 },   later, squeeze,  { 1, { 1 } },       10,  kLegacyProtocol | kHasEditor },
        /* 50 */ { "5517P Delay",                    "5517P Delay",    "5517", 54,  47971, -1, { 48012 },   later, noParser, none,                200, kCommandProtocol | kHasEditor | kHasExpressionPedal | kHasNamedDevicePresets | kSendsAsyncData | kThreePartFirmwareVersion | kSonocraftNeedsConnection },
        /* 51 */ { "Palisade V1",                    "Palisade V1",    "PaV1", 258, 47991, -1, {},          later, quillon,  none,                200, kCommandProtocol | kHasEditor | kSendsAsyncData | kThreePartFirmwareVersion | kSonocraftNeedsConnection },
    };
    // clang-format on
    // clang-format off
    const BoardColumns boards[] = {
        //        marker value  boards dragged count slots/board slotCount toggle
        /* 46 */ { true,  23,  true,  true,  127, 5,  5, 2 },
        /* 47 */ { true,  23,  true,  true,  127, 3,  3, 2 },
        /* 48 */ { false, -1,  false, false, 0,   -1, 1, 0 },
        /* 49 */ { false, -1,  false, false, 0,   -1, 1, 0 },
        /* 50 */ { false, -1,  true,  false, 64,  2,  2, 0 },
        /* 51 */ { true,  251, true,  false, 14,  1,  1, 0 },
    };
    // clang-format on
    for (size_t i = 0; i < std::size(identity); ++i)
        table.push_back(makeRow(identity[i], boards[i]));

    // Effect types and content effect ids (equal lengths, not paired by position).
    table[46].effectTypeNames = {
        "Lantern Marlin 2 Delay",      "Lantern Parsec Pitch Shifter", "Lantern Halcyon Chorus",
        "Lantern Quasar 2 Phaser",     "Lantern Copper Vibe",          "Lantern CBH 2 Reverb",
        "Lantern Monolith Compressor", "Lantern Trellis Tremolo",      "Lantern Zenith Harmonizer",
        "Lantern Garnet Noise Gate",   "Lantern Willow Vibrato",       "Lantern Kismet Octaver",
        "Lantern Juniper Flanger",     "Lantern Tandem Doubler",       "Lantern Insert FX Loop",
        "Lantern Marlin 2 Looper",     "Lantern Tamarind Delay",       "Lantern Tap Tuner",
        "Lantern Perennial Sustainer"};
    // Nineteen ids for nineteen names, but the places do not correspond: the first name is a
    // delay, while the first id, 2448, is the one carried by the chorus rows of the delay and
    // modulation models. Look nothing up in one list by its place in the other.
    table[46].cmsEffectIds = {2448,  2449,  2450,  35726, 35696, 37433, 39894, 41348, 44428, 41402,
                              41241, 32998, 33003, 100,   3,     7,     48099, 48373, 48000};

    // The one model with a firmware page: a pedal of it older than its
    // minimum firmware is sent there.
    table[46].downloadPageUrl = "https://www.sonocraft.invalid/firmware/palisade-v5";
    table[51].downloadPageUrl = "https://www.sonocraft.invalid/firmware/palisade-v1";

    // Copies from row 46, which must be filled by now. One name and one id are removed, so both
    // lists stay equal at eighteen.
    table[47].effectTypeNames = without(table[46].effectTypeNames, "Lantern Insert FX Loop");
    table[47].cmsEffectIds = without(table[46].cmsEffectIds, 3);

    // Takes the first thirteen names, up to and including "Lantern Juniper Flanger", so this
    // depends on the order of row 46's list. A name inserted before that one would push it out of
    // this row. The four names added next bring the total to seventeen.
    table[51].effectTypeNames.assign(table[46].effectTypeNames.begin(), table[46].effectTypeNames.begin() + 13);
    for (const auto* name : {"Lantern Marlin 2 Looper", "Lantern Tamarind Delay", "Lantern Tandem 2 Doubler",
                             "Lantern Perennial Sustainer"})
        table[51].effectTypeNames.push_back(name);
    // Row 46's ids without 3 and 48373, which gives seventeen to match the seventeen names.
    table[51].cmsEffectIds = {2448,  2449,  2450,  35726, 35696, 37433, 39894, 41348, 44428,
                              41402, 41241, 32998, 33003, 100,   7,     48099, 48000};

    // Both sustainers use one effect type name, although row 49 has a model name of its own. Their
    // section masks below are filed under this same name.
    for (const size_t row : {48, 49})
        table[row].effectTypeNames = {"Perennial Sample Sustainer"};
    table[50].effectTypeNames = {"5517 Delay"};

    // Effect types the library lists no presets for.
    table[46].unlistedEffectTypeNames = {"Lantern Tandem Doubler", "Lantern Insert FX Loop", "Lantern Marlin 2 Looper",
                                         "Lantern Tap Tuner"};
    // The FX loop is not named because row 47 does not have that effect type.
    table[47].unlistedEffectTypeNames = {"Lantern Tandem Doubler", "Lantern Marlin 2 Looper", "Lantern Tap Tuner"};
    // Row 51's "Lantern Tandem 2 Doubler" is not on this list, whereas the "Lantern Tandem
    // Doubler" of rows 46 and 47 is on theirs.
    table[51].unlistedEffectTypeNames = {"Lantern Marlin 2 Looper"};

    // These minimums belong to single effect types, not to the product: the two named here need
    // 1.2.0, and the other effect types of row 46 have no entry.
    table[46].minimumFirmwareVersions = {{"Lantern Quasar 2 Phaser", {1, 2, 0}}, {"Lantern Copper Vibe", {1, 2, 0}}};

    // The tab refers to an effect type by name, and that name is in the lists of all three rows.
    for (const size_t row : {46, 47, 51})
        table[row].editorTabs = {{0, "Lantern Trellis Tremolo"}};

    // The order names two views, although both rows also get an expression pedal group below.
    // Neither row has the expression pedal flag, which row 46 does have.
    for (const size_t row : {47, 51})
        table[row].modifierGroupOrder = {dm::kMappingView, dm::kSqueezeView};

    // Row 49 lacks the dip switch flag that row 48 carries; this virtual switch is its only status
    // parameter set here.
    table[49].statusParameters = {virtualDipSwitch(dm::kKillDryFunction, 28)};

    // Three groups under one key with a single setting each, not one group with three settings, so
    // the key alone does not identify a group.
    table[51].settingsGroups = {dm::SettingsGroup(dm::kProductSettingsGroup, {dm::Setting(dm::kBypassModeKey)}),
                                dm::SettingsGroup(dm::kProductSettingsGroup, {dm::Setting(dm::kKillDryKey)}),
                                dm::SettingsGroup(dm::kProductSettingsGroup, {dm::Setting(dm::kGrabbingPotsKey)})};

    // Section masks, shared by the three large boards for the effect types they have in common.
    const auto marlin2Delay = std::vector<ProductSectionMask>{
        section("Router", "00010011000001"), section("Delay", "001111111111111111101111100"),
        section("Tape Delay", "01111111111111111100"), section("Modulation", "1111111111111100110"),
        section("Octaver", "11111110110")};
    // One list serves all three boards, and each row picks its effect types by name; "Lantern
    // Tandem 2 Doubler" thus reaches only row 51. Masks with long runs are joined from pieces: the
    // compressor's is 11 + 34 + 24 = 69 long and the noise gate's 2 + 15 + 28 + 24 = 69. Check
    // such sums when changing a piece.
    const std::vector<ProductEffectTypeEntry> boardMasks{
        sections("Lantern Marlin 2 Delay", marlin2Delay),
        sections(
            "Lantern Parsec Pitch Shifter",
            {section("Router", "0000010"), section("Pitch Shifter", "0111011111111111111111111111111111100001111111")}),
        sections("Lantern Halcyon Chorus",
                 {section("Router", "000000101"), section("Modulation", "1111111111111100110")}),
        sections("Lantern Quasar 2 Phaser", {section("Router", "0001001"), section("Phaser", "011111111111111")}),
        sections("Lantern Copper Vibe", {section("Router", "0001001"), section("Vibe", "0111111111111110001"),
                                         section("Modulation", "1111111111111100110")}),
        sections("Lantern CBH 2 Reverb",
                 {section("Router", "00010011000001"), section("Reverb", "11011111111100111110"),
                  section("Modulation", "1111111111111100110"), section("Octaver", "11111110110")}),
        sections("Lantern Monolith Compressor",
                 {section("Router", "0000000"), section("Compressor", "11111111111" + zeros(34) + ones(24)),
                  section("limiter", "0000")}),
        sections("Lantern Trellis Tremolo",
                 {section("Router", "0000000"), section("Tremolo", "011111111111111111111")}),
        sections("Lantern Zenith Harmonizer",
                 {section("Router", "0000000"), section("Harmony", "01101111001111100111")}),
        sections("Lantern Garnet Noise Gate",
                 {section("Router", "0000000"), section("Noise Gate", "11" + zeros(15) + ones(28) + zeros(24)),
                  section("limiter", "0000")}),
        sections("Lantern Willow Vibrato",
                 {section("Router", "000000101"), section("Modulation", "1111111111111100111")}),
        sections("Lantern Kismet Octaver", {section("Router", "0000001"), section("Octaver", zeros(8) + ones(56)),
                                            section("Modulation", "1111111111111100110")}),
        sections("Lantern Juniper Flanger",
                 {section("Router", "000000101"), section("Modulation", "1111111111111100110")}),
        sections("Lantern Tamarind Delay", marlin2Delay),
        sections("Lantern Perennial Sustainer",
                 {section("Router", "1111111"), section("Perennial", "0001111111011111011"),
                  section("Modulation", "1111111111111100110")}),
        sections("Lantern Tandem 2 Doubler", {section("Router", "0000001"), section("Overdub", ones(39))}),
    };
    // Needs the finished name lists. Rows 46 and 47 get fifteen entries each, as four and three of
    // their names have no masks; row 51 gets sixteen from seventeen names, with only its looper
    // left out.
    for (const size_t row : {46, 47, 51})
        table[row].effectTypeSections = entriesFor(table[row].effectTypeNames, boardMasks);

    const auto perennial = section("Perennial", "0001111111011111011");
    // Not interchangeable with the boards' Modulation mask: this one ends in 01110, the boards' in
    // 00110.
    const auto sustainerModulation = section("Modulation", "1111111111111101110");
    // The Reverb mask also differs in one place: it ends in 01111110 here and in 00111110 on the
    // boards.
    const auto sustainerReverb = section("Reverb", "11011111111101111110");
    table[48].effectTypeSections = {
        sections("Perennial Sample Sustainer",
                 {section("Router", "00000001111111111"), perennial, sustainerModulation, sustainerReverb})};
    // Only the Router mask separates this row from row 48; the other three sections are shared, so
    // editing one of them changes both pedals.
    table[49].effectTypeSections = {
        sections("Perennial Sample Sustainer",
                 {section("Router", "00000000111111011"), perennial, sustainerModulation, sustainerReverb})};
    table[50].effectTypeSections = {
        sections("5517 Delay", {section("Delay 1", "01111111011111111111111111111101111111111111")})};

    // Modifier groups.
    const auto boardSqueeze = [](const std::string& code) {
        // Rows 46 and 47 differ only in the code. Row 51 cannot use this helper because it has to
        // exclude a second effect type.
        return excluding(squeezeSwitch("Squeeze", code, 4), {"Lantern Perennial Sustainer"});
    };
    // The last arguments follow one scheme on rows 46, 47 and 51: 0 to 2 for the potentiometers, 4
    // for the squeeze switch and 5 for the expression pedal.
    table[46].modifierGroups = {mappingGroup({potentiometer("Depth", "PM78", 0), potentiometer("Speed", "PM79", 1),
                                              potentiometer("FX Level", "PM80", 2)}),
                                expressionPedalGroup({expressionPedal("Expression", "PM81", 5)}),
                                squeezeGroup({boardSqueeze("PM82")})};
    // The expression code starts with "VM" here and on row 51, the two boards without the
    // expression pedal flag; rows 46 and 50 have the flag and use "PM" codes.
    table[47].modifierGroups = {mappingGroup({potentiometer("Depth", "PM73", 0), potentiometer("Speed", "PM74", 1),
                                              potentiometer("FX Level", "PM75", 2)}),
                                expressionPedalGroup({expressionPedal("Expression", "VM0", 5)}),
                                squeezeGroup({boardSqueeze("PM77")})};
    // The numbers count down from 3 in layout order: "Decay" 3, "Level" 2, "Fade in" 1. The fourth
    // knob, "Type", has no modifier.
    table[48].modifierGroups = {mappingGroup(
        {potentiometer("Decay", "PM67", 3), potentiometer("Level", "PM68", 2), potentiometer("Fade in", "PM69", 1)})};
    // Here the numbers count up from 0 in layout order, and "Level" comes first instead of
    // "Decay".
    table[49].modifierGroups = {mappingGroup(
        {potentiometer("Level", "PM64", 0), potentiometer("Fade in", "PM65", 1), potentiometer("Decay", "PM66", 2)})};
    table[50].modifierGroups = {expressionPedalGroup({expressionPedal("Expression", "PM0", 5)})};
    // "Lantern Tandem 2 Doubler" is the special case of this row: potentiometer "C" has a
    // parameter count of 6 for it, and neither the expression pedal nor the squeeze switch
    // applies. The sustainer loses only the squeeze switch.
    table[51].modifierGroups = {
        mappingGroup({potentiometer("A", "PM131", 0), potentiometer("B", "PM132", 1),
                      withCountFor(potentiometer("C", "PM133", 2), 6, "Lantern Tandem 2 Doubler")}),
        expressionPedalGroup({excluding(expressionPedal("Expression", "VM1", 5), {"Lantern Tandem 2 Doubler"})}),
        squeezeGroup({excluding(squeezeSwitch("Squeeze", "PM134", 4),
                                {"Lantern Tandem 2 Doubler", "Lantern Perennial Sustainer"})})};

    // Knob layout; the boards' knobs drive a different parameter per effect type.
    const auto largeBoardKnobs = boardKnobs({
        // effect type                      Knob 1       Knob 2       Knob 3
        {"Lantern Tamarind Delay", "Delay", "Feedback", "FX Level"},
        {"Lantern Parsec Pitch Shifter", "Mix", "Voice 1", "Voice 2"},
        {"Lantern Halcyon Chorus", "Depth", "Speed", "FX Level"},
        {"Lantern Marlin 2 Delay", "Delay", "Feedback", "FX Level"},
        {"Lantern CBH 2 Reverb", "Decay", "Tone", "FX Level"},
        {"Lantern Quasar 2 Phaser", "Speed", "Depth", "Feedback"},
        {"Lantern Monolith Compressor", "Sustain", "Attack", "Level"},
        {"Lantern Perennial Sustainer", "A", "B", "C"},
        {"Lantern Trellis Tremolo", "Speed", "Depth", "Volume"},
        {"Lantern Zenith Harmonizer", "Mix", "Key", "Scale"},
        {"Lantern Garnet Noise Gate", "Threshold", "Damp", "Decay"},
        {"Lantern Willow Vibrato", "Depth", "Speed", "Ramp"},
        {"Lantern Kismet Octaver", "Dry", "Sub", "Up"},
        {"Lantern Copper Vibe", "Speed", "Intensity", "Volume"},
        {"Lantern Juniper Flanger", "Depth", "Speed", "Feedback"},
    });
    // The table above labels fifteen effect types, the same fifteen that have section masks on
    // these two rows. A new masked effect type needs a line there, or its knobs get no labels.
    table[46].knobLayout = largeBoardKnobs;
    table[47].knobLayout = largeBoardKnobs;

    // Reads row 51's section entries, so it must run after they are assigned; before that the loop
    // would find nothing and leave the knobs without labels. The looper has no entry and so gets
    // no labels, while the other sixteen effect types all get "A", "B" and "C".
    std::vector<KnobLabels> abc;
    for (const auto& entry : table[51].effectTypeSections)
        abc.push_back({entry.effectTypeName, "A", "B", "C"});
    table[51].knobLayout = boardKnobs(abc);

    // "Type" has 1 as its last argument and no modifier, while the three knobs with 0 each have a
    // potentiometer of the same label.
    table[48].knobLayout = {knob("Decay", 10, 104, 0), knob("Level", 76, 104, 0), knob("Fade in", 10, 168, 0),
                            knob("Type", 76, 168, 1)};
    table[49].knobLayout = {knob("Level", 41, 104, 0), knob("Fade in", 10, 168, 0), knob("Decay", 76, 168, 0)};
}

}  // namespace catalogue::products::rows
