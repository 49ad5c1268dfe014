/*
 * Appends fifteen delay and modulation models to the product model table and then completes them
 * by row index. A compact array supplies the common columns; later steps add modifier groups, knob
 * layouts and section masks. Several rows are derived from earlier ones, so the order of the
 * assignments matters. The indices count from the start of the whole table, so it must be empty on
 * entry.
 */
#include "catalogue/products/ProductModelRows.h"
#include "catalogue/products/ProductRowData.h"

namespace catalogue::products::rows {

void appendDelayAndModulationRows(std::vector<ProductModelDefinition>& table) {
    const StatusParser v4{"HardwareStatusPackageParserV4", -1, false};
    const StatusParser vesk{"HardwareStatusPackageParserVesk", -1, false};
    // Used by the three mini models, rows 9, 11 and 13; the two parsers above differ from it in
    // passing -1 instead of 3.
    const StatusParser veskMini3{"HardwareStatusPackageParserVeskMini", 3, false};
    const auto own = EffectTypes::sameAsModelName;

    // Identity, status parser, preset slots, probe interval and flags.
    // clang-format off
    const ProductRowData tableA[] = {
        //        modelName               productName             code    id   cms    primary cmsEffectIds status     preset slots          probe flags
        /*  0 */ { "Marlin V4 Delay",     "Marlin V4",            "MLV4", 115, 3762,  -1,  { 2447 },  own, v4,        { 4, { 7, 8, 9, 10 } }, 10, kLegacyProtocol | kHasEditor | kHasDipSwitches },
        /*  1 */ { "Marlin V4 Delay",     "Marlin V4",            "MLV4", 9,   3762,  115, { 2447 },  own, v4,        { 4, { 7, 8, 9, 10 } }, 10, kLegacyProtocol | kHasEditor | kHasDipSwitches },
        /*  2 */ { "Marlin Triple Delay", "Marlin Triple Delay",  "ML3D", 16,  28649, -1,  { 2447 },  own, v4,        { 4, { 7, 8, 9, 10 } }, 10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /*  3 */ { "Marlin Delay",        "Marlin Delay App",     "MLDE", 103, 1071,  -1,  { 2447 },  own, vesk,      { 1, { 10 } },          10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /*  4 */ { "Marlin Delay",        "Marlin Delay App",     "MLDE", 111, 1071,  103, { 2447 },  own, vesk,      { 1, { 10 } },          10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /*  5 */ { "Marlin Delay",        "Marlin Delay App",     "MLDE", 113, 1071,  103, { 2447 },  own, vesk,      { 1, { 10 } },          10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /*  6 */ { "Marlin Delay",        "Marlin Delay App",     "MLDE", 8,   1071,  103, { 2447 },  own, vesk,      { 1, { 10 } },          10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /*  7 */ { "Halcyon Chorus",      "Halcyon Chorus",       "HALC", 104, 1098,  -1,  { 2448 },  own, vesk,      { 1, { 1 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /*  8 */ { "Halcyon Chorus",      "Halcyon Chorus",       "HALC", 114, 1098,  104, { 2448 },  own, vesk,      { 1, { 1 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /*  9 */ { "Halcyon Mini Chorus", "Halcyon Mini",         "HLMI", 10,  26104, -1,  { 2448 },  own, veskMini3, { 1, { 0 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions },
        /* 10 */ { "Willow Vibrato",      "Willow Vibrato App",   "WILO", 106, 1100,  -1,  { 2450 },  own, vesk,      { 1, { 1 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 11 */ { "Willow Mini Vibrato", "Willow Mini",          "WLMI", 12,  26106, -1,  { 2450 },  own, veskMini3, { 1, { 0 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions },
        /* 12 */ { "Juniper Flanger",     "Juniper Flanger App",  "JUNF", 105, 1099,  -1,  { 2449 },  own, vesk,      { 1, { 1 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
        /* 13 */ { "Juniper Mini Flanger","Juniper Mini",         "JNMI", 11,  26108, -1,  { 2449 },  own, veskMini3, { 1, { 0 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions },
        /* 14 */ { "The Saffron",         "The Saffron App",      "SAFF", 109, 1384,  -1,  { 40259 }, own, vesk,      { 1, { 6 } },           10, kLegacyProtocol | kHasEditor | kAppliesKnobPositions | kHasDipSwitches },
    };
    // clang-format on
    for (const auto& data : tableA)
        table.push_back(data.toDefinition());

    // Writing by index works only after the loop above has appended the rows, since operator[]
    // does not grow a vector.
    table[0].editorTabs = {{2, ""}};
    table[2].slotCount = 3;
    table[2].toggleSwitchRole = 1;

    // "MAPPING" modifiers and knob layout.
    table[0].modifierGroups = {mappingGroup({potentiometer("Delay", "PM33", 2), potentiometer("Feedback", "PM34", 3),
                                             potentiometer("Delay level", "PM35", 1)})};
    // Labels tie the layout to the modifier group. Throughout this function, a knob whose last
    // argument is 0 has a potentiometer of the same label in its row's group, a knob with 1 has no
    // modifier, and the single knob with 2 goes with a toggle switch. "Looper level" is therefore
    // missing from the group above. Rename a label in both lists.
    table[0].knobLayout = {knob("Delay", 10, 104, 0), knob("Feedback", 76, 104, 0), knob("Delay level", 10, 168, 0),
                           knob("Looper level", 76, 168, 1)};

    // Derived from row 0, which must already have its group. The code list needs one code for each
    // of the group's three modifiers.
    table[1].modifierGroups = {
        withCodes(relabel(table[0].modifierGroups[0], "Delay", "Time"), {"PM117", "PM118", "PM119"})};
    // The layout gets the same renaming as the group, which keeps the labels of both in step.
    table[1].knobLayout = relabel(table[0].knobLayout, "Delay", "Time");

    // The group has three entries for four knobs: "Subdiv" appears only in the layout, with 1 as
    // its last argument.
    table[2].modifierGroups = {mappingGroup(
        {potentiometer("Time", "PM30", 2), potentiometer("Repeats", "PM31", 3), potentiometer("Mix", "PM32", 1)})};
    table[2].knobLayout = {knob("Time", 10, 104, 0), knob("Repeats", 76, 104, 0), knob("Mix", 10, 168, 0),
                           knob("Subdiv", 76, 168, 1)};

    table[3].modifierGroups = {mappingGroup({potentiometer("Delay", "PM25", 3), potentiometer("Feedback", "PM26", 2)})};
    table[3].knobLayout = {knob("Delay", 10, 104, 0), knob("Feedback", 76, 104, 0), knob("FX Level", 10, 168, 1),
                           knob("Type", 76, 168, 1)};

    // Written out rather than copied from row 3, because the labels differ although both rows have
    // the same model name: product 111 shows "Time" and "Level" where product 103 shows "Delay"
    // and "FX Level".
    table[4].modifierGroups = {
        mappingGroup({potentiometer("Time", "PM115", 3), potentiometer("Feedback", "PM116", 2)})};
    table[4].knobLayout = {knob("Time", 10, 104, 0), knob("Feedback", 76, 104, 0), knob("Level", 10, 168, 1),
                           knob("Type", 76, 168, 1)};

    // Product 113 follows row 3 and product 8, in the next row, follows row 4; only the codes are
    // their own. Changing a label in row 3 or 4 therefore changes two products.
    table[5].modifierGroups = {withCodes(table[3].modifierGroups[0], {"PM125", "PM126"})};
    table[5].knobLayout = table[3].knobLayout;

    table[6].modifierGroups = {withCodes(table[4].modifierGroups[0], {"PM113", "PM114"})};
    table[6].knobLayout = table[4].knobLayout;

    // On the rows with the "Vesk" parser, a potentiometer's last argument is 3 minus its place in
    // the knob layout, counted from 0. Here "Speed" is at place 0 and gets 3, "Depth" at 1 gets 2,
    // and "Tone" at 3 gets 0. Place 2 is "FX Level", which has no modifier, so 1 is left out.
    table[7].modifierGroups = {mappingGroup(
        {potentiometer("Speed", "PM3", 3), potentiometer("Depth", "PM4", 2), potentiometer("Tone", "PM5", 0)})};
    table[7].knobLayout = {knob("Speed", 10, 104, 0), knob("Depth", 76, 104, 0), knob("FX Level", 10, 168, 1),
                           knob("Tone", 76, 168, 0)};

    table[8].modifierGroups = {withCodes(table[7].modifierGroups[0], {"PM122", "PM123", "PM124"})};
    table[8].knobLayout = table[7].knobLayout;

    // On the mini rows the last argument counts up instead, so it equals the place in the knob
    // layout: 0, 1, 2.
    table[9].modifierGroups = {mappingGroup(
        {potentiometer("Depth", "PM6", 0), potentiometer("Speed", "PM7", 1), potentiometer("FX Level", "PM8", 2)})};
    table[9].knobLayout = {knob("Depth", 41, 104, 0), knob("Speed", 10, 168, 0), knob("FX Level", 76, 168, 0)};

    table[10].modifierGroups = {
        mappingGroup({potentiometer("Speed", "PM91", 3), potentiometer("Depth", "PM92", 2),
                      potentiometer("Rise Time", "PM93", 1), potentiometer("Tone", "PM94", 0)})};
    table[10].knobLayout = {knob("Speed", 10, 104, 0), knob("Depth", 76, 104, 0), knob("Rise Time", 10, 168, 0),
                            knob("Tone", 76, 168, 0)};

    table[11].modifierGroups = {mappingGroup(
        {potentiometer("Depth", "PM88", 0), potentiometer("Speed", "PM89", 1), potentiometer("Ramp", "PM90", 2)})};
    table[11].knobLayout = {knob("Depth", 41, 104, 0), knob("Speed", 10, 168, 0), knob("Ramp", 76, 168, 0)};

    // With a modifier for each of the four knobs, the numbers run from 3 down to 0 without a gap.
    table[12].modifierGroups = {
        mappingGroup({potentiometer("Speed", "PM106", 3), potentiometer("Depth", "PM107", 2),
                      potentiometer("Feedback", "PM108", 1), potentiometer("Delay Time", "PM109", 0)})};
    table[12].knobLayout = {knob("Speed", 10, 104, 0), knob("Depth", 76, 104, 0), knob("Feedback", 10, 168, 0),
                            knob("Delay Time", 76, 168, 0)};

    table[13].modifierGroups = {mappingGroup({potentiometer("Depth", "PM110", 0), potentiometer("Speed", "PM111", 1),
                                              potentiometer("Feedback", "PM112", 2)})};
    table[13].knobLayout = {knob("Depth", 41, 104, 0), knob("Speed", 10, 168, 0), knob("Feedback", 76, 168, 0)};

    table[14].modifierGroups = {mappingGroup(
        {potentiometer("Speed", "PM9", 3), potentiometer("Depth", "PM10", 2), toggleSwitch("Tone", "PM11", 0)})};
    // "Tone" is a switch and sits off the positions of the other knobs: 57 lies between 10 and 76,
    // and 126 between 104 and 168.
    table[14].knobLayout = {knob("Speed", 10, 104, 0), knob("Depth", 76, 104, 0), knob("Tone", 57, 126, 2),
                            knob("FX Level", 10, 168, 1), knob("Type", 76, 168, 1)};

    // Section masks, per block.
    const std::vector<ProductSectionMask> c1{
        section("Router", 9, {6, 8}), section("Delay", 20, {to(0, 8), 12, to(15, 18)}),
        section("Modulation", 19, {to(0, 13), 16, 17}), section("Looper", 1, {}), section("Audio tapping", 1, {})};
    // The Triple's third knob is labelled Mix and drives the delay's Mix (11), so its delay shows it.
    const std::vector<ProductSectionMask> c2{section("Router 1", 9, {6, 8}),
                                             section("Delay 1", 20, {2, 4, to(6, 8), 11, 12, to(15, 18)}),
                                             section("Modulation 1", 19, {to(0, 13), 16, 17})};
    // Narrower than the first set: the router lists 6 without 8, and the delay names 2, 4 and 6 to
    // 8 in place of the full range from 0 to 8.
    const std::vector<ProductSectionMask> c3{
        section("Router", 9, {6}), section("Delay", 20, {2, 4, to(6, 8), 12, to(15, 18)}),
        section("Modulation", 19, {to(0, 13), 16, 17}), section("Looper", 1, {}), section("Audio tapping", 1, {})};
    const std::vector<ProductSectionMask> c4{section("Router", 9, {6}), section("Chorus", 19, {to(0, 13), 16, 17})};
    // Differs from the set above only in the router, which also lists 8.
    const std::vector<ProductSectionMask> c5{section("Router", 9, {6, 8}), section("Chorus", 19, {to(0, 13), 16, 17})};
    // The modulation range ends at 18 here and at 17 in the next set, which is the only difference
    // between the two.
    const std::vector<ProductSectionMask> c6{section("Router", 9, {6}),
                                             section("Modulation", 19, {to(0, 13), to(16, 18)})};
    const std::vector<ProductSectionMask> c7{section("Router", 9, {6}), section("Modulation", 19, {to(0, 13), 16, 17})};

    // These calls together cover each row from 0 to 14 exactly once. A row added to the array
    // above needs a place in one of them too, and row 14 shows that neighbours in the table need
    // not share a set.
    setOwnSections(table, {0, 1}, c1);
    setOwnSections(table, {2}, c2);
    setOwnSections(table, {3, 4, 5, 6}, c3);
    setOwnSections(table, {7, 8, 14}, c4);
    setOwnSections(table, {9}, c5);
    setOwnSections(table, {10, 11}, c6);
    setOwnSections(table, {12, 13}, c7);
}

}  // namespace catalogue::products::rows
