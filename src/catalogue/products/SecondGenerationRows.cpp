/*
 * Appends rows 35 to 45 of the model table and completes them in place. After the identity rows
 * are pushed, separate steps add modifier groups, display orders for the two V4 models, knob
 * layouts, status parameters with editor tabs, and section masks. The steps are tied together by
 * row numbers, by the labels that link a knob to its modifier, and by the PM codes that the
 * display order of row 42 repeats. A change to a label or code therefore has to be made in each
 * step that names it.
 */
#include "catalogue/products/ProductModelRows.h"
#include "catalogue/products/ProductRowData.h"

#include "framework/datamodel/constants/SharedConstants.h"

namespace catalogue::products::rows {

// Needs exactly 35 rows in the table on entry, as the first push must become table[35]. Eleven
// rows are added, so the next free index afterwards is 46.
void appendSecondGenerationRows(std::vector<ProductModelDefinition>& table) {
    namespace dm = framework::datamodel;

    // Row 38 uses this parser too although it has no squeeze switch, so the parser does not tell
    // whether a model has one; the squeeze modifier group does.
    const StatusParser squeeze{"HardwareStatusPackageParserVeskSqueeze", -1, false};
    const StatusParser miniCompGate{"HardwareStatusPackageParserVeskMiniCompGate", -1, false};
    const StatusParser tessel{"HardwareStatusPackageParserTesselIC4", -1, false};
    // The row initialisers are positional, so this value has to stand between the effect ids and
    // the status parser.
    const auto own = EffectTypes::sameAsModelName;
    // Both flags apply to all eleven rows, which OR in their extras. kHasExpressionPedal is added
    // for rows 42 and 43, the same two that get an expression pedal group below; flag and group
    // are set separately and have to agree.
    const uint32_t base = kLegacyProtocol | kHasEditor;

    // Identity, status decoder, preset slots, probe interval and flags.
    // clang-format off
    const ProductRowData tableA[] = {
        //        modelName                     productName                  code    id  cms    primary cmsEffectIds status        preset slots                        probe flags
        /* 35 */ { "Cobalt Hall 2 Reverb",      "CBH 2",                     "CBH2", 33, 40884, -1, { 41241 }, own, squeeze,      { 3, { 8, 9, 10 } },                10, base | kAppliesKnobPositions | kHasDipSwitches },
        /* 36 */ { "Kismet Mini Octaver",       "Kismet Mini",               "KIMI", 13, 39518, -1, { 37433 }, own, miniCompGate, { 1, { 1 } },                       10, base },
        /* 37 */ { "Monolith Mini Compressor",  "Monolith Mini",             "MOMI", 37, 39520, -1, { 35726 }, own, miniCompGate, { 1, { 1 } },                       10, base },
        /* 38 */ { "Trellis Tap Tremolo",       "Trellis",                   "TREL", 39, 41349, -1, { 39894 }, own, squeeze,      { 1, { 1 } },                       10, base | kHasDipSwitches },
        /* 39 */ { "Marlin 2 Delay",            "Marlin 2 Delay",            "ML2D", 35, 41403, -1, { 41402 }, own, squeeze,      { 3, { 8, 9, 10 } },                10, base | kHasDipSwitches },
        /* 40 */ { "Zenith Harmony",            "Zenith",                    "ZENI", 26, 41337, -1, { 41348 }, own, squeeze,      { 3, { 8, 9, 10 } },                10, base | kHasDipSwitches },
        /* 41 */ { "Parsec Pitch Shifter",      "Parsec",                    "PRSC", 42, 44426, -1, { 44428 }, own, squeeze,      { 3, { 4, 5, 6 } },                 10, base | kHasDipSwitches },
        /* 42 */ { "Cobalt Hall 2 V4 Reverb",   "CBH 2 V4",                  "C2V4", 41, 43265, -1, { 41241 }, own, tessel,       { 6, { 10, 11, 12, 13, 14, 15 } },  10, base | kAppliesKnobPositions | kHasExpressionPedal | kHasDipSwitches },
        /* 43 */ { "Marlin 2 V4 Delay",         "Marlin 2 V4 Delay",         "M2V4", 40, 43267, -1, { 41402 }, own, tessel,       { 6, { 10, 11, 12, 13, 14, 15 } },  10, base | kHasExpressionPedal | kHasDipSwitches },
        /* 44 */ { "Marlin 2 Mini Delay",       "Marlin 2 Mini Delay",       "ML2M", 43, 47189, -1, { 41402 }, own, squeeze,      { 1, { 1 } },                       60, base },
        /* 45 */ { "Cobalt Hall 2 Mini Reverb", "Cobalt Hall 2 Mini Reverb", "CB2M", 44, 47191, -1, { 41241 }, own, squeeze,      { 1, { 1 } },                       10, base },
    };
    // clang-format on
    for (const auto& data : tableA)
        table.push_back(data.toDefinition());

    // Modifier groups, in modifierGroups order.
    table[35].modifierGroups = {mappingGroup({potentiometer("Decay", "PM40", 3), potentiometer("Tone", "PM41", 2),
                                              potentiometer("Level", "PM42", 1)}),
                                squeezeGroup({squeezeSwitch("Squeeze", "PM43", 4)})};
    table[36].modifierGroups = {mappingGroup(
        {potentiometer("Dry", "PM96", 0), potentiometer("Sub", "PM97", 1), potentiometer("Up", "PM98", 2)})};
    table[37].modifierGroups = {mappingGroup(
        {potentiometer("Sustain", "PM61", 0), potentiometer("Attack", "PM62", 1), potentiometer("Level", "PM63", 2)})};
    // The layout has four knobs but only three modifiers: Subdiv has none, and control index 0 is
    // left out.
    table[38].modifierGroups = {mappingGroup(
        {potentiometer("Speed", "PM70", 3), potentiometer("Depth", "PM71", 2), potentiometer("Volume", "PM72", 1)})};
    // Squeeze switches take control index 4 in each row that has one, even in row 44, where the
    // knobs end at 2. The expression pedals of rows 42 and 43 take 5.
    table[39].modifierGroups = {mappingGroup({potentiometer("Delay", "PM12", 3), potentiometer("Feedback", "PM13", 2),
                                              potentiometer("Level", "PM14", 1)}),
                                squeezeGroup({squeezeSwitch("Squeeze", "PM15", 4)})};
    // Of the four knobs only Mix has a modifier; Key, Scale and Harmony appear in the layout with
    // kind 1.
    table[40].modifierGroups = {mappingGroup({potentiometer("Mix", "PM83", 1)}),
                                squeezeGroup({squeezeSwitch("Squeeze", "PM84", 4)})};
    table[41].modifierGroups = {mappingGroup({potentiometer("Mix", "PM1", 1)}),
                                squeezeGroup({squeezeSwitch("Squeeze", "PM2", 4)})};
    // The groups are stored as mapping, expression pedal, squeeze, while the order list below puts
    // squeeze second. modifierOrder repeats PM44 to PM47, so a code changed here must be changed
    // there too. The control indices 0 to 5 are unique across the three groups, not just within
    // one.
    table[42].modifierGroups = {
        mappingGroup({potentiometer("Decay", "PM44", 2), potentiometer("Tone", "PM45", 0),
                      potentiometer("Level", "PM46", 1), potentiometer("Pre delay", "PM47", 3)}),
        expressionPedalGroup({expressionPedal("Expression", "PM49", 5)}),
        squeezeGroup({squeezeSwitch("Squeeze", "PM48", 4)})};
    table[43].modifierGroups = {mappingGroup({potentiometer("Delay", "PM20", 3), potentiometer("Feedback", "PM21", 0),
                                              potentiometer("Level", "PM22", 1)}),
                                expressionPedalGroup({expressionPedal("Expression", "PM24", 5)}),
                                squeezeGroup({squeezeSwitch("Squeeze", "PM23", 4)})};
    table[44].modifierGroups = {mappingGroup({potentiometer("Delay", "PM16", 0), potentiometer("Feedback", "PM17", 1),
                                              potentiometer("Level", "PM18", 2)}),
                                squeezeGroup({squeezeSwitch("Squeeze", "PM19", 4)})};
    table[45].modifierGroups = {mappingGroup({potentiometer("Decay", "PM36", 0), potentiometer("Tone", "PM37", 1),
                                              potentiometer("Level", "PM38", 2)}),
                                squeezeGroup({squeezeSwitch("Squeeze", "PM39", 4)})};

    // The V4 models show the squeeze tab before the expression-pedal tab.
    for (const size_t row : {42, 43})
        table[row].modifierGroupOrder = {dm::kMappingView, dm::kSqueezeView, dm::kExpressionPedalView};
    // Row 42's knobs follow the panel: Decay, Pre delay, Tone, Level.
    table[42].modifierOrder = {{dm::kMappingView, {"PM44", "PM47", "PM45", "PM46"}}};

    // Knob layout.
    table[35].knobLayout = {knob("Decay", 10, 104, 0), knob("Tone", 76, 104, 0), knob("Level", 10, 168, 0),
                            knob("Type", 76, 168, 1)};
    table[36].knobLayout = {knob("Dry", 41, 104, 0), knob("Sub", 10, 168, 0), knob("Up", 76, 168, 0)};
    table[37].knobLayout = {knob("Sustain", 41, 104, 0), knob("Attack", 10, 168, 0), knob("Level", 76, 168, 0)};
    table[38].knobLayout = {knob("Speed", 10, 104, 0), knob("Depth", 76, 104, 0), knob("Volume", 10, 168, 0),
                            knob("Subdiv", 76, 168, 1)};
    table[39].knobLayout = {knob("Delay", 10, 104, 0), knob("Feedback", 76, 104, 0), knob("Level", 10, 168, 0),
                            knob("Type", 76, 168, 1)};
    table[40].knobLayout = {knob("Key", 10, 104, 1), knob("Scale", 76, 104, 1), knob("Mix", 10, 168, 0),
                            knob("Harmony", 76, 168, 1)};
    table[41].knobLayout = {knob("FX Type", 10, 104, 1), knob("Voice 1", 76, 104, 1), knob("Mix", 10, 168, 0),
                            knob("Voice 2", 76, 168, 1)};
    // Read line by line, the positions give Decay, Pre delay, Tone, Level, the same sequence as
    // PM44, PM47, PM45, PM46 in modifierOrder.
    table[42].knobLayout = {knob("Decay", 10, 104, 0), knob("Pre delay", 76, 104, 0), knob("Tone", 10, 168, 0),
                            knob("Level", 76, 168, 0)};
    table[43].knobLayout = {knob("Subdiv", 10, 104, 1), knob("Delay", 76, 104, 0), knob("Feedback", 10, 168, 0),
                            knob("Level", 76, 168, 0)};
    table[44].knobLayout = {knob("Delay", 41, 104, 0), knob("Feedback", 10, 168, 0), knob("Level", 76, 168, 0)};
    table[45].knobLayout = {knob("Decay", 41, 104, 0), knob("Tone", 10, 168, 0), knob("Level", 76, 168, 0)};

    // Status parameters and editor tabs.
    for (const size_t row : {35, 42})
        table[row].statusParameters = {onOffSwitch(dm::kSqueezeFunction, 23)};
    // The same tab entry as rows 31 to 33 of the dynamics pedals.
    table[37].editorTabs = {{3, ""}};
    table[38].editorTabs = {{0, ""}};
    // Status value 26 is the external tap tempo here but the global one in row 43, so the two
    // lists are not interchangeable.
    table[39].statusParameters = {onOffSwitch(dm::kSqueezeFunction, 23),
                                  onOffSwitch(dm::kExternalTapTempoFunction, 26)};
    // These two rows take the squeeze state from value 16; the other rows with a squeeze switch
    // use 23.
    for (const size_t row : {40, 41})
        table[row].statusParameters = {onOffSwitch(dm::kSqueezeFunction, 16)};
    table[43].statusParameters = {onOffSwitch(dm::kSqueezeFunction, 23), onOffSwitch(dm::kGlobalTapTempoFunction, 26)};
    // Kill dry is value 27 here but 26 in row 45, so the two rows cannot share one list. Neither
    // row has the kHasDipSwitches flag; bypass and kill dry are listed as virtual switches
    // instead.
    table[44].statusParameters = {virtualDipSwitch(dm::kBypassFunction, 20), virtualDipSwitch(dm::kKillDryFunction, 27),
                                  onOffSwitch(dm::kSqueezeFunction, 23)};
    table[45].statusParameters = {virtualDipSwitch(dm::kBypassFunction, 20), virtualDipSwitch(dm::kKillDryFunction, 26),
                                  onOffSwitch(dm::kSqueezeFunction, 23)};

    // Section masks, per block. The Modulation mask is the same in every block.
    const auto modulation = section("Modulation", 19, {to(0, 13), 16, 17});
    // Shared by e1 to e4; the later blocks define a Router of seven bits instead.
    const auto router = section("Router", 14, {3, 6, 7, 13});
    const std::vector<ProductSectionMask> e1{router, section("Reverb", 20, {to(0, 11), to(14, 18)}), modulation,
                                             section("Octaver", 10, {to(0, 6), 8, 9})};
    // Compared with e1, Reverb bit 2 is hidden as well, and the Octaver has an eleventh bit, which
    // stays hidden because the list ends at 9.
    const std::vector<ProductSectionMask> e2{router, section("Reverb", 20, {0, 1, to(3, 11), to(14, 18)}), modulation,
                                             section("Octaver", 11, {to(0, 6), 8, 9})};
    // Octaver bit 10 is exposed here, unlike in e2, which leaves bit 7 as its one hidden bit.
    // Looper has to remain the last element, because e4 drops it by position.
    const std::vector<ProductSectionMask> e3{
        router,     section("Delay", 27, {to(2, 18), to(20, 26)}), section("Tape Delay", 20, {to(1, 19)}),
        modulation, section("Octaver", 11, {to(0, 6), to(8, 10)}), section("Looper", 1, {})};
    // Copies the first five of six sections. If a section were added after Looper, this would drop
    // the new one and keep Looper.
    const std::vector<ProductSectionMask> e4(e3.begin(), e3.end() - 1);  // E3 without the Looper section
    // Equal to the masks of row 34, whose effect id 37433 row 36 shares. They are defined twice,
    // so a change meant for both models has to be made in both places.
    const std::vector<ProductSectionMask> e5{section("Router", 7, {}), section("Octaver", 64, {to(8, 63)}), modulation};
    // The same bits as rows 31 and 33 have: 11 to 44 of the Compressor stay hidden.
    const std::vector<ProductSectionMask> e6{
        section("Router", 7, {}), section("Compressor", 69, {to(0, 10), to(45, 68)}), section("Limiter", 4, {})};
    const std::vector<ProductSectionMask> e7{section("Router", 7, {}), section("Tremolo", 21, {to(1, 20)})};
    // Hides seven of the 20 Harmony bits: 0, 1, 3, 8, 9, 15 and 16.
    const std::vector<ProductSectionMask> e8{section("Router", 7, {}),
                                             section("Harmony", 20, {2, to(4, 7), to(10, 14), to(17, 19)})};
    // Exposes 38 of the 46 Pitch Shifter bits; 0, 4, 13, 24 and 35 to 38 stay hidden.
    const std::vector<ProductSectionMask> e9{
        section("Router", 7, {5}),
        section("Pitch Shifter", 46, {to(1, 3), to(5, 12), to(14, 23), to(25, 34), to(39, 45)})};

    // Each of the eleven rows is listed once in these calls. A row listed twice would keep the
    // later masks, since setOwnSections replaces the entry.
    setOwnSections(table, {35}, e1);
    setOwnSections(table, {42, 45}, e2);
    setOwnSections(table, {39, 43}, e3);
    setOwnSections(table, {44}, e4);
    setOwnSections(table, {36}, e5);
    setOwnSections(table, {37}, e6);
    setOwnSections(table, {38}, e7);
    setOwnSections(table, {40}, e8);
    setOwnSections(table, {41}, e9);
}

}  // namespace catalogue::products::rows
