/*
 * Checks how EditorLayoutModel turns the state of the connected product into tabs, control groups
 * and cell positions. A test connects a product through the fixture, sets flags on the fake host
 * or values in the product states, calls rebuild() and then reads the JSON back or looks at the
 * control groups directly. Changes to the product or the host are followed by a rebuild() before
 * they are looked for, while setSize() works on groups that a rebuild has already made. The flow
 * layout is tested apart from all this, on bare placements with no product behind them.
 */
#include "ui/editor/EditorLayoutModel.h"

#include "catalogue/effects/ModelRegistry.h"

#include "EditorFixture.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;
using Placement = EditorLayoutModel::ControlPlacement;

// Makes placements that carry just what layOut needs: the control type and the row flag. Their
// cells stay empty until layOut fills them in.
juce::Array<Placement> placementsOf(std::initializer_list<int> types) {
    juce::Array<Placement> placements;
    for (int type : types) {
        Placement p;
        p.controlType = type;
        // Types above 2 ask for a new row even after a control of the same type: {0, 3, 3} gives
        // three rows of one cell each.
        p.startsNewRow = type > 2;
        placements.add(p);
    }
    return placements;
}

// One input for layOut with the cells and the content height it has to produce. The cells are
// listed in the order of the types.
struct FlowCase {
    const char* name;
    std::initializer_list<int> types;
    int contentWidth;
    std::vector<juce::Rectangle<int>> cells;
    int contentHeight;
};

// Knob cells are 124 by 124 and switch or drop-down cells 268 by 68, 20 apart across and 40 apart
// down, starting at 32, 32. At width 635 a fourth knob ends at 464 + 124 = 588 and a fifth would
// end at 732, so it wraps to y = 32 + 124 + 40 = 196. The height is the bottom of the last cell
// plus 40, here 196 + 124 + 40 = 360. An empty list has height 0, with no margins counted.
TEST(EditorFlowLayout, PlacesCellsRowByRow) {
    const FlowCase cases[] = {
        {"five knobs",
         {0, 0, 0, 0, 0},
         635,
         {{32, 32, 124, 124}, {176, 32, 124, 124}, {320, 32, 124, 124}, {464, 32, 124, 124}, {32, 196, 124, 124}},
         360},
        {"two knobs a row at 400", {0, 0, 0}, 400, {{32, 32, 124, 124}, {176, 32, 124, 124}, {32, 196, 124, 124}}, 360},
        {"switches two a row", {1, 1, 1}, 635, {{32, 32, 268, 68}, {320, 32, 268, 68}, {32, 140, 268, 68}}, 248},
        {"a type change starts a row", {0, 1}, 635, {{32, 32, 124, 124}, {32, 196, 268, 68}}, 304},
        {"type 3 starts a row", {0, 3, 3}, 635, {{32, 32, 124, 124}, {32, 196, 124, 124}, {32, 360, 124, 124}}, 524},
        {"drop-downs take wide cells", {2, 5}, 635, {{32, 32, 268, 68}, {32, 140, 268, 68}}, 248},
        {"nothing to place", {}, 635, {}, 0},
    };
    for (const auto& c : cases) {
        auto placements = placementsOf(c.types);
        // layOut writes the cells into the placements it is given and returns the content height,
        // so the list must not be const and is read again below.
        EXPECT_EQ(EditorLayoutModel::layOut(placements, c.contentWidth), c.contentHeight) << c.name;
        ASSERT_EQ(placements.size(), (int)c.cells.size()) << c.name;
        for (int i = 0; i < placements.size(); ++i)
            EXPECT_EQ(placements[i].cell, c.cells[(size_t)i]) << c.name << " cell " << i;
    }
}

class EditorLayoutModelTest : public EditorFixture {};

// Before the first rebuild the description is an empty string, which doesn't parse to an object. A
// rebuild without a slot does give an object, with an empty name and no tabs.
TEST_F(EditorLayoutModelTest, EmptyBeforeTheFirstRebuildAndWithoutASlot) {
    EXPECT_EQ(layout.getDescriptionJson(), "");
    EXPECT_FALSE(parsedDescription().isObject());
    layout.rebuild();  // nothing connected yet
    EXPECT_TRUE(parsedDescription().isObject());
    EXPECT_EQ(parsedDescription()["EditedSonoCraftName"].toString(), "");
    EXPECT_TRUE(tabs().isEmpty());
    EXPECT_EQ(layout.getControlGroupJson(0, -1), "");
}

TEST_F(EditorLayoutModelTest, DescribesTheDelayTabsAndTheirGroups) {
    connect(kMarlinDelay);
    host.editedName = "Warm Echo";
    layout.rebuild();
    const auto description = parsedDescription();
    EXPECT_EQ(description["EditedSonoCraftName"].toString(), "Warm Echo");
    ASSERT_FALSE(tabs().isEmpty());

    int parameterTabs = 0;
    for (const auto& tab : tabs()) {
        if (tab["Tab type"].toString() != "Parameters")
            continue;
        // The index counts within the "Parameters" kind: tabs of other kinds are skipped above and
        // don't advance the counter.
        EXPECT_EQ((int)tab["Tab type index"], parameterTabs++);
        const int section = tab["Tab effect id"];
        EXPECT_EQ(tab["Tab name"].toString(), model.getSectionName(section));
        // Subsection -1 asks for the group of the whole section.
        const auto group = juce::JSON::parse(layout.getControlGroupJson(section, -1));
        ASSERT_TRUE(group.isObject()) << section;
        EXPECT_EQ(group["Name"].toString(), tab["Tab name"].toString());
        const auto* controls = group["ParameterView controls"].getArray();
        ASSERT_NE(controls, nullptr);
        for (const auto& control : *controls) {
            const int p = control["Control parameter id"];
            EXPECT_TRUE(model.isParameterVisible(section, p));
            EXPECT_EQ((int)control["Control effect id"], section);
            EXPECT_EQ(control["Control name"].toString(), model.getParameterName(section, p));
            EXPECT_EQ((int)control["Control type"], model.getControlType(section, p));
            EXPECT_FALSE((bool)control["isOnlyVisibleInTheZaziredArive"]);
            EXPECT_EQ((int)control["w"], 0);  // no size yet
        }
    }
    EXPECT_GT(parameterTabs, 0);

    // Property order of a control object as readers expect it.
    const auto text = layout.getControlGroupJson((int)tabs()[0]["Tab effect id"], -1);
    // The quotes are part of each search text, so that short keys such as "x" or "w" are not found
    // inside longer words.
    const juce::StringArray keys{"\"Control type\"",
                                 "\"Control effect id\"",
                                 "\"Control parameter id\"",
                                 "\"Control name\"",
                                 "\"controlledByVisibleModifierIDs\"",
                                 "\"controlledByHiddenModifierIDs\"",
                                 "\"isOnlyVisibleInTheZaziredArive\"",
                                 "\"x\"",
                                 "\"y\"",
                                 "\"w\"",
                                 "\"h\"",
                                 "\"ShouldShowSliderPopUp\"",
                                 "\"SliderPopupType\"",
                                 "\"ContentView width\"",
                                 "\"ContentView height\""};
    int position = 0;
    for (const auto& key : keys) {
        // Each search starts where the previous key was found, so a key that comes too early in
        // the text is not found there, and the order is checked as well as the presence.
        const int found = text.indexOf(position, key);
        ASSERT_GE(found, 0) << key;
        position = found;
    }
}

// Ranks are compared between neighbours, and equal ranks are allowed because a product can have
// several tabs of one kind.
TEST_F(EditorLayoutModelTest, TabsComeInTheirKindsOrder) {
    const juce::StringArray rank{"Parameters", "Special tab", "Modifier", "Product settings"};
    auto rankOf = [&](const juce::String& type) {
        // Matching by prefix gives "Parameters (subsection)" the rank of "Parameters", and
        // "Special tab: waveform" the rank of "Special tab".
        for (int i = 0; i < rank.size(); ++i)
            if (type.startsWith(rank[i]))
                return i;
        return 1;  // an unknown special kind
    };
    for (uint16_t product : {kMarlinDelay, kMonolith, kTrellis, kPalisade}) {
        connect(product);
        // The flag gives each of these products something to set, so the settings tab has to be
        // there and the check for the last place applies to all four.
        host.hasDipSwitches = true;
        layout.rebuild();
        const auto types = tabTypes();
        ASSERT_FALSE(types.isEmpty()) << product;
        for (int i = 1; i < types.size(); ++i)
            EXPECT_LE(rankOf(types[i - 1]), rankOf(types[i])) << product << ": " << types.joinIntoString(", ");
        EXPECT_EQ(types[types.size() - 1], "Product settings") << product;
    }
}

TEST_F(EditorLayoutModelTest, WaveformAndModifierTabsOfATremolo) {
    connect(kTrellis);
    layout.rebuild();
    const auto types = tabTypes();
    EXPECT_TRUE(types.contains("Special tab: waveform")) << types.joinIntoString(", ");
    for (const auto& tab : tabs()) {
        if (tab["Tab type"].toString() != "Modifier")
            continue;
        const auto* names = tab["Modifier parameter names"].getArray();
        ASSERT_NE(names, nullptr);
        const auto modifiable = model.getModifiableParameterNames();
        ASSERT_EQ(names->size(), modifiable.size());
        // Each entry is an object whose key is its own index written as text: entry 2 holds its
        // name under "2". A reader has to build the key from the position.
        for (int i = 0; i < names->size(); ++i)
            EXPECT_EQ((*names)[i][juce::Identifier(juce::String(i))].toString(), modifiable[i]);
        const auto* modifiers = tab["Modifiers"].getArray();
        ASSERT_NE(modifiers, nullptr);
        for (const auto& modifier : *modifiers) {
            EXPECT_TRUE(modifier.hasProperty("Modifier id"));
            EXPECT_TRUE(modifier.hasProperty("Modifier type"));
        }
    }
}

TEST_F(EditorLayoutModelTest, SubsectionsGetATabEachEvenWhenTheSectionIsSwitchedOff) {
    connect(kMonolith);
    layout.rebuild();
    int subsectionTabs = 0;
    for (const auto& tab : tabs()) {
        if (tab["Tab type"].toString() != "Parameters (subsection)")
            continue;
        ++subsectionTabs;
        const int s = tab["Tab effect id"];
        const int k = tab["Tab subsection id"];
        EXPECT_EQ(tab["Tab name"].toString(), model.getSubsectionName(s, k));
        // No whole-section tab for a section with subsections.
        EXPECT_EQ(layout.getControlGroupJson(s, -1), "");
    }
    ASSERT_GT(subsectionTabs, 0);

    // Tie every section to a parameter that reads 0: subsection tabs stay.
    auto& slot = *list.getCurrentSlotPresetModel();
    // setSwitch takes a section and a parameter. Each section is tied to its own parameter 0 here,
    // and the next loop brings that parameter to its minimum.
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
        if (model.getSubsectionCount(s) > 0)
            slot.getCurrentEffectSection(s)->setSwitch(s, 0);
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
        if (model.getSubsectionCount(s) > 0)
            list.setParameterValue(s, 0, model.getParameterMinimum(s, 0));
    layout.rebuild();
    int after = 0;
    for (const auto& type : tabTypes())
        after += type == "Parameters (subsection)" ? 1 : 0;
    EXPECT_EQ(after, subsectionTabs);
}

TEST_F(EditorLayoutModelTest, ASwitchedOffSectionWithoutSubsectionsHasNoTabUntilSwitchedOn) {
    auto& slot = connect(kMarlinDelay);
    layout.rebuild();
    // tabs() parses the description again on each call, so this copy keeps the names and ids from
    // before the section is switched off.
    const auto before = tabs();
    ASSERT_GE(before.size(), 2);
    // The second parameter tab's section, tied to parameter 0 of the first one.
    const int first = before[0]["Tab effect id"];
    const int second = before[1]["Tab effect id"];
    ASSERT_EQ(before[1]["Tab type"].toString(), "Parameters");
    int onOff = 0;  // a parameter of the first section that can read 0 and 1
    // The range has to include both 0 and 1, since both are written below. The count is tested
    // first, so the model is not asked for a parameter past the end; if none fits, the loop stops
    // at the count and the assertion after it fails.
    while (onOff < model.getSectionParameterCount(first) &&
           !(model.getParameterMinimum(first, onOff) <= 0 && model.getParameterMaximum(first, onOff) >= 1))
        ++onOff;
    ASSERT_LT(onOff, model.getSectionParameterCount(first));
    // The second section now depends on a value in the first one. Writing that value changes no
    // tab here until the layout is rebuilt.
    slot.getCurrentEffectSection(second)->setSwitch(first, onOff);

    list.setParameterValue(first, onOff, 0);
    layout.rebuild();
    auto names = [&] {
        juce::StringArray list;
        for (const auto& tab : tabs())
            list.add(tab["Tab name"].toString());
        return list;
    };
    // Both sides have to agree: the tab is gone from the description, and its group can't be
    // fetched either.
    EXPECT_FALSE(names().contains(before[1]["Tab name"].toString()));
    EXPECT_EQ(layout.getControlGroupJson(second, -1), "");

    list.setParameterValue(first, onOff, 1);
    layout.rebuild();
    // The tab comes back at its old index 1, not at the end of the list.
    EXPECT_EQ(names()[1], before[1]["Tab name"].toString());
    EXPECT_NE(layout.getControlGroupJson(second, -1), "");
}

TEST_F(EditorLayoutModelTest, ProductSettingsTabWhenTheProductHasSomethingToSet) {
    connect(kMarlinDelay);
    // Status parameters alone are enough for the tab. If the product has them, the tab is present
    // whatever the host flags say, and the checks below could not show what the flags do.
    const bool hasStatus = model.getStatusParameterCount() > 0;
    layout.rebuild();
    EXPECT_EQ(tabTypes().contains("Product settings"), hasStatus);
    if (hasStatus)
        return;
    host.hasDipSwitches = true;
    layout.rebuild();
    EXPECT_TRUE(tabTypes().contains("Product settings"));
    // The first flag is cleared so that the expression pedal alone has to bring the tab.
    host.hasDipSwitches = false;
    host.hasExpressionPedal = true;
    layout.rebuild();
    EXPECT_TRUE(tabTypes().contains("Product settings"));
    EXPECT_FALSE(tabs().getLast().hasProperty("CommandProtocolSettingsToShow"));
}

TEST_F(EditorLayoutModelTest, CommandProtocolSettingsListEveryCatalogueSetting) {
    connect(kPalisadeV1);
    layout.rebuild();
    // The settings tab comes last in the order of kinds, so getLast() finds it; the type is
    // asserted before its contents are used.
    const auto tab = tabs().getLast();
    ASSERT_EQ(tab["Tab type"].toString(), "Product settings");
    const auto* definition = catalogue::effects::findProductModel(kPalisadeV1);
    ASSERT_NE(definition, nullptr);
    juce::StringArray expected;
    // The expected list is read straight from the catalogue, group by group. The arrays are
    // compared whole, so a missing, repeated or reordered setting fails the test.
    for (const auto& group : definition->settingsGroups)
        for (const auto& setting : group.settings)
            expected.add(juce::String(group.name) + "/" + juce::String(setting.key));
    juce::StringArray listed;
    if (const auto* settings = tab["CommandProtocolSettingsToShow"].getArray())
        for (const auto& setting : *settings)
            listed.add(setting["groupName"].toString() + "/" + setting["key"].toString());
    EXPECT_EQ(listed, expected);
}

TEST_F(EditorLayoutModelTest, SetSizeLaysOutEveryGroupAndZeroWidthLeavesIt) {
    connect(kMarlinDelay);
    layout.rebuild();
    // Width 0 means there is no size to lay out for: the cells keep the empty rectangle they were
    // made with.
    layout.setSize(0, 700);
    for (const auto* group : layout.getControlGroups())
        for (const auto& p : group->placements)
            EXPECT_EQ(p.cell, juce::Rectangle<int>());

    layout.setSize(1200, 700);
    auto wide = juce::JSON::parse(
        layout.getControlGroupJson(layout.getControlGroups()[0]->section, layout.getControlGroups()[0]->subsection));
    EXPECT_EQ((int)wide["ContentView width"], 635);
    // The content stops growing at 635, so a window 1200 wide and one 635 wide have to give the
    // same group text, cell for cell.
    layout.setSize(635, 700);
    EXPECT_EQ(juce::JSON::toString(wide),
              juce::JSON::toString(juce::JSON::parse(layout.getControlGroupJson(
                  layout.getControlGroups()[0]->section, layout.getControlGroups()[0]->subsection))));
    for (const auto* group : layout.getControlGroups()) {
        ASSERT_FALSE(group->placements.isEmpty());
        EXPECT_EQ(group->placements[0].cell.getPosition(), juce::Point<int>(32, 32));
        // The same rule as in the flow cases: 40 is left below the last cell.
        EXPECT_EQ(group->contentHeight, group->placements.getLast().cell.getBottom() + 40);
    }
    // The description holds no positions, so a size change leaves it.
    const auto description = layout.getDescriptionJson();
    layout.setSize(400, 500);
    EXPECT_EQ(layout.getDescriptionJson(), description);
}

TEST_F(EditorLayoutModelTest, ModifierLinksSplitByWhetherTheModifierApplies) {
    connect(kTrellis);
    layout.rebuild();
    const auto links = model.getModifierLinks();
    const auto shown = model.getModifierNamesForEffect();
    int visibleLinks = 0;
    for (const auto& link : links) {
        // Looks for the group that holds a control for the linked parameter. The section alone is
        // not enough, because a section can be split into several groups. A link whose parameter
        // has no control gives null and is skipped.
        const auto* group = [&]() -> const EditorLayoutModel::ControlGroup* {
            for (const auto* g : layout.getControlGroups())
                if (g->section == link.section)
                    for (const auto& p : g->placements)
                        if (p.parameterId == link.position)
                            return g;
            return nullptr;
        }();
        if (group == nullptr)
            continue;
        for (const auto& p : group->placements) {
            if (p.parameterId != link.position)
                continue;
            // A modifier that applies to the effect belongs in the visible list, and another one
            // in the hidden list.
            const auto& list = shown.contains(link.modifierName) ? p.visibleModifierIds : p.hiddenModifierIds;
            EXPECT_TRUE(list.contains(link.modifierName)) << link.modifierName;
            visibleLinks += shown.contains(link.modifierName) ? 1 : 0;
        }
    }
    // Moving every link to a modifier the effect does not show hides it.
    for (auto* group : layout.getControlGroups())
        for (auto& p : group->placements)
            p.visibleModifierIds.add("stale");
    // The update has to replace the lists rather than add to them: a name that no link supports
    // must be gone afterwards.
    layout.updateAllModifierLinks();
    for (const auto* group : layout.getControlGroups())
        for (const auto& p : group->placements)
            EXPECT_FALSE(p.visibleModifierIds.contains("stale"));
    SUCCEED() << visibleLinks << " visible links";
}

}  // namespace
}  // namespace ui::editor
