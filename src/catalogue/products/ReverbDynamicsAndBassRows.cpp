/*
 * Appends rows 15 to 34 of the model table, among them reverb, delay and modulation pedals, the
 * bass entries and the dynamics pedals. The identity rows are converted and pushed first; editor
 * tabs, modifier groups with knob layouts, and section masks are then written into the stored rows
 * by absolute row number. These later steps depend on the pushes, and rows 16 to 18 also need row
 * 15 to be complete, as they copy from it. The bass rows 23 to 30 take no part after the pushes.
 */
#include "catalogue/products/ProductModelRows.h"
#include "catalogue/products/ProductRowData.h"

namespace catalogue::products::rows {

// The table must hold exactly 15 rows on entry, because the pushes ignore the row numbers written
// beside the entries. With 14 rows the first record would land at index 14, the edits of table[15]
// would hit the record meant for row 16, and table[34] would lie past the end.
void appendReverbDynamicsAndBassRows(std::vector<ProductModelDefinition>& table) {
    // The second value is the parser argument and the third its flag; toDefinition copies both
    // unchanged. veskMini1 and veskMini3 differ only in the argument, compGate and compGateFlag
    // only in the flag, so the class name alone does not identify a set-up.
    const StatusParser vesk{"HardwareStatusPackageParserVesk", -1, false};
    const StatusParser veskMini1{"HardwareStatusPackageParserVeskMini", 1, false};
    const StatusParser veskMini3{"HardwareStatusPackageParserVeskMini", 3, false};
    const StatusParser compGate{"HardwareStatusPackageParserVeskCompGate", -1, false};
    const StatusParser compGateFlag{"HardwareStatusPackageParserVeskCompGate", -1, true};
    const StatusParser miniCompGate{"HardwareStatusPackageParserVeskMiniCompGate", -1, false};
    // The bass rows carry no decoder, and 0 as its argument.
    const StatusParser noParser{"", 0, false};
    // Having no slots is written as a count of -1 with an empty list, not as a count of 0. In the
    // other rows the count equals the number of listed presets, and the two have to be changed
    // together.
    const PresetSlots none{-1, {}};
    const auto own = EffectTypes::sameAsModelName;
    // Used by the bass rows, which keep the default effectTypeNames and get no section masks below
    // either.
    const auto noEffect = EffectTypes::none;

    // Identity, status parser, preset slots, probe interval and flags.
    // clang-format off
    const ProductRowData tableA[] = {
        //        modelName                       productName               code    id   cms    primary cmsEffectIds effect    status        preset slots  probe flags
        /* 15 */ { "Cobalt Hall Reverb",          "Cobalt Hall Reverb App", "CBH1", 107, 1072,  -1,  { 2446 },  own,      vesk,         { 1, { 10 } }, 10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 16 */ { "Cobalt Hall Reverb",          "Cobalt Hall Reverb App", "CBH1", 110, 1072,  107, { 2446 },  own,      vesk,         { 1, { 10 } }, 10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 17 */ { "Cobalt Hall Reverb",          "Cobalt Hall Reverb App", "CBH1", 112, 1072,  107, { 2446 },  own,      vesk,         { 1, { 10 } }, 10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 18 */ { "Cobalt Hall Reverb",          "Cobalt Hall Reverb App", "CBH1", 7,   1072,  107, { 2446 },  own,      vesk,         { 1, { 10 } }, 10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 19 */ { "Cobalt Hall Mini Reverb",     "CBH Mini",               "CBHM", 121, 22540, -1,  { 2446 },  own,      veskMini1,    { 1, { 0 } },  10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions },
        /* 20 */ { "Marlin Mini Delay",           "Marlin Mini",            "MLMI", 3,   24589, -1,  { 2447 },  own,      veskMini3,    { 1, { 0 } },  10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions },
        /* 21 */ { "Quasar Phaser",               "Quasar Phaser App",      "QPHA", 20,  32493, -1,  { 32998 }, own,      vesk,         { 1, { 1 } },  10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 22 */ { "Copper Vibe",                 "Copper Vibe App",        "CVIB", 21,  32523, -1,  { 33003 }, own,      vesk,         { 1, { 1 } },  10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 23 */ { "Bass product",                "Bass product",           "Bass", 14,  34450, -1,  { 0 },     noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 24 */ { "Bass product",                "Bass product",           "Bass", 15,  34450, 14,  { 0 },     noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 25 */ { "Bass product",                "Bass product",           "Bass", 116, 34450, 14,  { 0 },     noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 26 */ { "Bass product",                "Bass product",           "Bass", 124, 34450, 14,  { 0 },     noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 27 */ { "Bass product",                "Bass product",           "Bass", 125, 34450, 14,  { 0 },     noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 28 */ { "Bass product",                "Bass product",           "Bass", 126, 34450, 14,  { 0 },     noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 29 */ { "Bass product",                "Bass product",           "Bass", 1,   34450, 14,  { 0 },     noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 30 */ { "Bass product",                "Bass product",           "Bass", 29,  42755, -1,  { 35726 }, noEffect, noParser,     none,          10, kLegacyProtocol | kAppliesKnobPositions | kSplitsLongSysEx },
        /* 31 */ { "Monolith Compressor",         "Monolith",               "MONC", 23,  35507, -1,  { 35726 }, own,      compGateFlag, { 1, { 1 } },  10, kLegacyProtocol | kHasEditor | kHasDipSwitches },
        /* 32 */ { "Garnet Noise Gate",           "Garnet",                 "GNOI", 25,  35505, -1,  { 35696 }, own,      compGate,     { 1, { 1 } },  10, kLegacyProtocol | kHasEditor | kHasDipSwitches },
        /* 33 */ { "LatticeComp Bass Compressor", "LatticeComp",            "LATT", 24,  35503, -1,  { 35928 }, own,      miniCompGate, { 1, { 1 } },  10, kLegacyProtocol | kHasEditor },
        /* 34 */ { "Kismet Octaver",              "Kismet",                 "KISM", 28,  37076, -1,  { 37433 }, own,      compGateFlag, { 1, { 1 } },  10, kLegacyProtocol | kHasEditor | kHasDipSwitches },
    };
    // clang-format on
    for (const auto& data : tableA)
        table.push_back(data.toDefinition());

    // The gain-response tab of the dynamics pedals.
    for (const size_t row : {31, 32, 33})
        table[row].editorTabs = {{3, ""}};

    // "MAPPING" modifiers and knob layout; the bass rows have no controls.
    table[15].modifierGroups = {mappingGroup({potentiometer("Decay", "PM51", 3), potentiometer("Tone", "PM52", 2)})};
    // A kind 0 knob needs a modifier of the same label, here Decay and Tone. FX Level and Type
    // have none and therefore use kind 1.
    table[15].knobLayout = {knob("Decay", 10, 104, 0), knob("Tone", 76, 104, 0), knob("FX Level", 10, 168, 1),
                            knob("Type", 76, 168, 1)};

    // Works on a copy of row 15's group, so labels, control indices and curve points carry over
    // and only the codes change: Decay goes from PM51 to PM129, Tone from PM52 to PM130. Row 15
    // must be filled before this, or element 0 would not exist.
    table[16].modifierGroups = {withCodes(table[15].modifierGroups[0], {"PM129", "PM130"})};
    // FX Level has no modifier, so renaming the knob alone is enough.
    table[16].knobLayout = relabel(table[15].knobLayout, "FX Level", "Mix");

    table[17].modifierGroups = {withCodes(table[15].modifierGroups[0], {"PM120", "PM121"})};
    table[17].knobLayout = table[15].knobLayout;

    table[18].modifierGroups = {withCodes(table[15].modifierGroups[0], {"PM127", "PM128"})};
    table[18].knobLayout = relabel(table[15].knobLayout, "FX Level", "Mix");

    table[19].modifierGroups = {mappingGroup({potentiometer("Reverb", "PM50", 0)})};
    table[19].knobLayout = {knob("Reverb", 41, 121, 0)};

    // Control indices are set per model and need not follow the list order: here they rise from 0
    // to 2, while row 21 counts down from 3 to 0.
    table[20].modifierGroups = {mappingGroup({potentiometer("Delay", "PM27", 0), potentiometer("Feedback", "PM28", 1),
                                              potentiometer("FX Level", "PM29", 2)})};
    table[20].knobLayout = {knob("Delay", 41, 104, 0), knob("Feedback", 10, 168, 0), knob("FX Level", 76, 168, 0)};

    table[21].modifierGroups = {mappingGroup({potentiometer("Speed", "PM53", 3), potentiometer("Depth", "PM54", 2),
                                              potentiometer("Feedback", "PM55", 1), potentiometer("Mix", "PM56", 0)})};
    table[21].knobLayout = {knob("Speed", 10, 104, 0), knob("Depth", 76, 104, 0), knob("Feedback", 10, 168, 0),
                            knob("Mix", 76, 168, 0)};

    table[22].modifierGroups = {
        mappingGroup({potentiometer("Speed", "PM103", 2), potentiometer("Intensity", "PM104", 1),
                      potentiometer("Volume", "PM105", 0)})};
    // Three-knob layouts put one knob at x 41 on the upper line and two at 10 and 76 on the lower
    // one, as in rows 20 and 32.
    table[22].knobLayout = {knob("Speed", 41, 104, 0), knob("Intensity", 10, 168, 0), knob("Volume", 76, 168, 0)};

    table[31].modifierGroups = {mappingGroup({potentiometer("Sustain", "PM57", 3), potentiometer("Level", "PM58", 2),
                                              potentiometer("Attack", "PM59", 1), potentiometer("Blend", "PM60", 0)})};
    table[31].knobLayout = {knob("Sustain", 10, 104, 0), knob("Level", 76, 104, 0), knob("Attack", 10, 168, 0),
                            knob("Blend", 76, 168, 0)};

    table[32].modifierGroups = {mappingGroup(
        {potentiometer("Threshold", "PM85", 2), potentiometer("Damp", "PM86", 1), potentiometer("Decay", "PM87", 0)})};
    table[32].knobLayout = {knob("Threshold", 41, 104, 0), knob("Damp", 10, 168, 0), knob("Decay", 76, 168, 0)};

    table[33].modifierGroups = {mappingGroup({potentiometer("Compression", "PM95", 0)})};
    table[33].knobLayout = {knob("Compression", 41, 121, 0)};

    table[34].modifierGroups = {mappingGroup({potentiometer("Dry", "PM99", 3), potentiometer("Up", "PM100", 2),
                                              potentiometer("Sub", "PM101", 1), potentiometer("Sub 2", "PM102", 0)})};
    table[34].knobLayout = {knob("Dry", 10, 104, 0), knob("Up", 76, 104, 0), knob("Sub", 10, 168, 0),
                            knob("Sub 2", 76, 168, 0)};

    // Section masks, per block.
    const std::vector<ProductSectionMask> c1{section("Router", 9, {6}),
                                             section("Reverb", 21, {to(0, 6), to(8, 12), to(15, 19)}),
                                             section("Modulation", 19, {to(0, 13), to(16, 17)})};
    // Differs from c1 in the Router alone, where bit 8 is exposed as well; bit 7 stays hidden.
    const std::vector<ProductSectionMask> c2{section("Router", 9, {6, 8}),
                                             section("Reverb", 21, {to(0, 6), to(8, 12), to(15, 19)}),
                                             section("Modulation", 19, {to(0, 13), to(16, 17)})};
    // The Delay list exposes ten of 20 bits: 2, 4, 6, 7, 8, 12 and 15 to 18. An empty list, as for
    // Audio tapping, still creates the section, with its one bit hidden.
    const std::vector<ProductSectionMask> c3{
        section("Router", 9, {6, 8}), section("Delay", 20, {2, 4, to(6, 8), 12, to(15, 18)}),
        section("Modulation", 19, {to(0, 13), to(16, 17)}), section("Audio tapping", 1, {})};
    // The range covers all 14 Phaser bits, while the Router is present but fully hidden.
    const std::vector<ProductSectionMask> c4{section("Router", 9, {}), section("Phaser", 14, {to(0, 13)})};
    const std::vector<ProductSectionMask> c5{section("Router", 9, {}), section("Copper Vibe", 16, {to(0, 15)}),
                                             section("Chorus", 19, {to(0, 13), to(16, 17)})};
    // Exposes 35 of the 69 Compressor bits; 11 to 44 stay hidden.
    const std::vector<ProductSectionMask> c6{
        section("Router", 7, {}), section("Compressor", 69, {to(0, 10), to(45, 68)}), section("Limiter", 4, {})};
    // Has the Compressor's width of 69 bits but exposes 17 to 44, which c6 hides, and hides 2 to
    // 10 and 45 to 68, which c6 exposes. Bits 0 and 1 are exposed in both.
    const std::vector<ProductSectionMask> c7{
        section("Router", 7, {}), section("Noise Gate", 69, {to(0, 1), to(17, 44)}), section("Limiter", 4, {})};
    // A reference to c6, not a copy, so an edit of c6 changes rows 31 and 33 together. Give row 33
    // a vector of its own if the two are to differ.
    const std::vector<ProductSectionMask>& c8 = c6;
    const std::vector<ProductSectionMask> c9{section("Router", 7, {}), section("Octaver", 64, {to(8, 63)}),
                                             section("Modulation", 19, {to(0, 13), to(16, 17)})};

    // The four rows carry the same model name, so their entries are equal, though each row stores
    // its own copy.
    setOwnSections(table, {15, 16, 17, 18}, c1);
    setOwnSections(table, {19}, c2);
    setOwnSections(table, {20}, c3);
    setOwnSections(table, {21}, c4);
    setOwnSections(table, {22}, c5);
    setOwnSections(table, {31}, c6);
    setOwnSections(table, {32}, c7);
    setOwnSections(table, {33}, c8);
    setOwnSections(table, {34}, c9);
}

}  // namespace catalogue::products::rows
